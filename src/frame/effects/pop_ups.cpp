/*
 * Brings objects in with a bounce, either a group one by one or a single object on activation. The
 * group's sequence is a task that an event can cut short and start over.
 */
#include "frame/effects/pop_ups.h"

#include "engine/tween/tween.h"
#include "frame/hints/hint_controller.h"

namespace tolvan {
namespace {

void bounceIn(Object& object) {
    tween::scale(object, 1, 0.5f, {.ease = Ease::OutBounce});
}

void vanish(Object& object) {
    // A tween still running would go on writing the scale over the 0, so it is killed first.
    tween::killAll(object);
    object.scaled(0);
}

} // namespace

void ScalePopupAnimation::onActivate() {
    listen(HintController::_PopupButtons, &ScalePopupAnimation::_PopUps);
    start(pop());
}

void ScalePopupAnimation::onDeactivate() {
    for (Object& popup : m_popups)
        tween::scale(popup, 0, 0.3f);
}

void ScalePopupAnimation::_PopUps() {
    // Without this, a sequence still under way would go on popping objects in beside the new one.
    stopAllTasks();
    for (Object& popup : m_popups)
        vanish(popup);
    start(pop());
}

Task ScalePopupAnimation::pop() {
    // The objects start to bounce at 0.2 s, 0.3 s, 0.4 s and so on, in list order.
    co_await seconds(0.2f);
    for (Object& popup : m_popups) {
        bounceIn(popup);
        co_await seconds(0.1f);
    }
}

void SinglePopUp::onActivate() {
    bounceIn(object());
}

void SinglePopUp::onDeactivate() {
    vanish(object());
}

} // namespace tolvan
