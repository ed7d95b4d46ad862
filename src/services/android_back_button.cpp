/*
 * Checks the back key each frame and, on a press, runs `leave` if it is set or else loads the Main
 * scene.
 */
#include "services/android_back_button.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "services/scene_names.h"

namespace tolvan {

void AndroidBackButton::goBack() const {
    if (leave)
        leave();
    else
        scene().load(sceneName::main);
}

void AndroidBackButton::update() {
    if (input().keyDown(Key::Escape))
        goBack();
}

} // namespace tolvan
