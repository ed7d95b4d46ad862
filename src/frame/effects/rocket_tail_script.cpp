/*
 * Raises the alpha of an image and its first child in small steps, as a task started on
 * activation.
 */
#include "frame/effects/rocket_tail_script.h"

#include "engine/ui/image.h"

namespace tolvan {

Task RocketTailScript::fadeIn() {
    for (int a = 0; a <= 50; a += 2) {
        Color& color = object().get<Image>().color;
        color.a = a / 255.f;
        // The child stops at 30/255, about 0.12, while the object's own image goes on to 50/255,
        // about 0.2. The whole colour is copied, so the child takes on the tint too.
        if (a <= 30)
            object().child(0).get<Image>().color = color;
        co_await realSeconds(0.001f);
    }
}

} // namespace tolvan
