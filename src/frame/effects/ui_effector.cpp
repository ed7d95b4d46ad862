/*
 * Fades canvas groups with tweens, alone or combined with switching the object on or off. The
 * objects passed in need a `CanvasGroup`.
 */
#include "frame/effects/ui_effector.h"

#include "engine/ui/canvas_group.h"

namespace tolvan {

void UIEFFECTOR::_JustFadeIn(float fadeTime, Object& object) {
    tween::fade(object.get<CanvasGroup>(), 1, fadeTime);
}

void UIEFFECTOR::_JustFadeOut(float fadeTime, Object& object) {
    tween::fade(object.get<CanvasGroup>(), 0, fadeTime);
}

Task UIEFFECTOR::_FadeOutAndDeactivate(float fadeTime, float deactivateTime, Ref<Object> object) {
    _JustFadeOut(fadeTime, object);
    // This wait is independent of the fade: if `deactivateTime` is shorter than `fadeTime`, the
    // object goes before it has faded out.
    co_await seconds(deactivateTime);
    object->setActive(false);
}

Task UIEFFECTOR::_FadeInAndActivate(float fadeTime, float activateTime, Ref<Object> object) {
    object->setActive(true);
    // During the wait the object is already active, with whatever alpha it had before.
    co_await seconds(activateTime);
    _JustFadeIn(fadeTime, object);
}

void Fader::onActivate() {
    // The fade of zero length sets the starting point for the one that follows.
    UIEFFECTOR::_JustFadeOut(0, object());
    UIEFFECTOR::_JustFadeIn(0.4f, object());
}

void FeedbackPopUp::GiveFeedBack() {
    UIEFFECTOR::_JustFadeOut(0.2f, m_content_1);
    // The question takes 0.2 s to fade, so a delay of 0.3 s leaves a gap of 0.1 s before the
    // thanks begin to show.
    tween::fade(m_content_2->get<CanvasGroup>(), 1, 0.2f, {.delay = 0.3f});
}

} // namespace tolvan
