/*
 * Answers commands from standard input one by one until the input ends, then quits the engine.
 */
#include "app/scenes.h"
#include "driver/commands.h"
#include "engine/base/log.h"

#include <iostream>

int main(int argc, char** argv) try {
    using namespace tolvan;
    Configuration configuration = readCommandLine(
        argc, argv, "Plays Tolvan without a window, by one JSON command a line on standard input");
    configuration.seed = configuration.seed.value_or(1);
    Driver driver(configureApp(configuration));
    scene().load(firstScene);
    // `std::endl` flushes, so a program at the other end of a pipe can read each answer before
    // sending its next line.
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(driver, line).print() << std::endl;
    driver.engine().quit();
} catch (const std::exception& error) {
    tolvan::log::warning("{}", error.what());
    return 1;
}
