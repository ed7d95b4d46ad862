/*
 * Starts the app step by step, from configuration to main loop; an exception on the way is logged
 * and ends the program with code 1.
 */
#include "app/scenes.h"
#include "engine/base/log.h"
#include "engine/gfx/window.h"
#include "engine/main_loop.h"

int main(int argc, char** argv) try {
    using namespace tolvan;
    const Configuration configuration =
        readCommandLine(argc, argv, "Tolvan, maths games for school children");
    EngineOptions options = configureApp(configuration);
    // Declared before the engine, so it is destroyed after it.
    Window window("Tolvan", configuration.size);
    Engine engine(std::move(options));
    scene().load(firstScene);
    runMainLoop(engine, window);
} catch (const std::exception& error) {
    tolvan::log::warning("{}", error.what());
    return 1;
}
