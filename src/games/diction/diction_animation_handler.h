#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/particles/particle_system.h"
#include "frame/level/level_flow.h"
#include "games/diction/boat.h"
#include "games/diction/judgement_button.h"
#include "games/diction/moon_clock.h"
#include "games/diction/sentence_card.h"
#include "games/diction/tip_panel.h"

namespace tolvan::diction {

/// What follows from a judgement on screen: the boat's moves, the flashes, and the endings.
class DictionAnimationHandler : public Component {
public:
    struct Parts {
        Boat& m_boat;
        /// The fleet, which waits out of sight.
        Object& m_boats;
        /// In world units: where the bow starts, and how far a right and a wrong judgement move it.
        float m_BoatStartXpos = 0;
        float m_BoatSpeed = 0;
        float m_BackSpeed = 0;

        SentenceCard& sentence;
        /// Holds Valid and Error.
        Object& buttons;
        MoonClock& clock;
        Object& GameEndScreen;
        Object& TryAgainUI;
        ParticleSystem& m_CorrectAnsEffect;
        ParticleSystem& m_StarEffect;
        Color m_CorrectColor, m_WrongColor;
        AudioClip m_rightClip, m_wrongClip, m_GameCompleteClip;
    };

    explicit DictionAnimationHandler(const Parts& parts);

    /// Quarn paddles gently on, or rests.
    void row(bool rowing) { m_boat->rowing = rowing; }
    void showButtons(bool shown) { buttons->setActive(shown); }

    /// The world x at which the boat stands, or soon will.
    float boatX() const { return m_BoatStartXpos + travelled_; }
    void BoatMovement();
    void BoatBackMovement();

    void CorrectAnswerAnimation(JudgementButton& pressed);
    void WrongAnswerAnimation(JudgementButton& pressed);

    Task OpenGameEndScreen(Outcome outcome);

protected:
    void onStart() override { moveBoat(0, 0); }

private:
    void moveBoat(float distance, float duration);
    void sailIn();

    Ref<Boat> m_boat;
    Ref<Object> m_boats;
    float m_BoatStartXpos;
    float m_BoatSpeed;
    float m_BackSpeed;
    Ref<SentenceCard> sentence;
    Ref<Object> buttons;
    Ref<MoonClock> clock;
    Ref<Object> GameEndScreen, TryAgainUI;
    Ref<ParticleSystem> m_CorrectAnsEffect, m_StarEffect;
    Color m_CorrectColor, m_WrongColor;
    AudioClip m_rightClip, m_wrongClip, m_GameCompleteClip;
    float travelled_ = 0;
};

} // namespace tolvan::diction
