#pragma once

#include "engine/tween/tween.h"

namespace tolvan {

/// Fades of an object's canvas group.
struct UIEFFECTOR {
    static void _JustFadeIn(float fadeTime, Object& object);
    static void _JustFadeOut(float fadeTime, Object& object);
    static Task _FadeOutAndDeactivate(float fadeTime, float deactivateTime, Ref<Object> object);
    static Task _FadeInAndActivate(float fadeTime, float activateTime, Ref<Object> object);
};

/// Fades its object's canvas group in from nothing whenever it is activated.
class Fader : public Component {
protected:
    void onActivate() override;
};

/// Swaps a question for its thank-you.
class FeedbackPopUp : public Component {
public:
    Ref<Object> m_content_1, m_content_2;

    void GiveFeedBack();
};

} // namespace tolvan
