#include "services/android_back_button.h"

#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace tolvan {

void AndroidBackButton::goBack() const {
    if (leave)
        leave();
    else
        scene().load("Main");
}

void AndroidBackButton::update() {
    if (input().keyDown(Key::Escape))
        goBack();
}

} // namespace tolvan
