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
    struct Parts {
        /// The question, and the thanks that take its place.
        Object& m_content_1;
        Object& m_content_2;
    };

    explicit FeedbackPopUp(const Parts& parts)
        : m_content_1(parts.m_content_1), m_content_2(parts.m_content_2) {}

    void GiveFeedBack();

private:
    Ref<Object> m_content_1, m_content_2;
};

} // namespace tolvan
