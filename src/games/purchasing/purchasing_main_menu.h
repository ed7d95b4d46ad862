#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "frame/play/play_clock.h"
#include "games/purchasing/answer_buttons.h"
#include "games/purchasing/mini_bar_setup.h"

namespace tolvan::purchasing {

/// What stands around the play: the play button that starts it, and the hints that interrupt it.
class PurchasingMainMenu : public Component {
public:
    struct Parts {
        PlayClock& clock;
        Button& m_PlayButton;
        MiniBarSetup& miniBar;
        /// Hidden under a hint, whose scroll has its own buttons where they stand.
        AnswerButtons& answers;
    };

    explicit PurchasingMainMenu(const Parts& parts)
        : clock_(parts.clock), m_PlayButton(parts.m_PlayButton), miniBar_(parts.miniBar),
          answers_(parts.answers) {}

    /// Play has begun, and the small icons stand ready.
    Event<> onPlay;

    /// Opens the question's hint, and ends when the child has closed it.
    Task ShowHint();

protected:
    void onActivate() override;

private:
    void PlayButtonPressed();
    void _OnHintFinishes();

    Ref<PlayClock> clock_;
    Ref<Button> m_PlayButton;
    Ref<MiniBarSetup> miniBar_;
    Ref<AnswerButtons> answers_;
    const AudioClip m_openHint{"ui/hint_open"};
};

} // namespace tolvan::purchasing
