#pragma once

#include "engine/audio/audio_clip.h"
#include "frame/level/game_hint_mode.h"
#include "frame/play/countdown.h"
#include "games/refinement/answer_card.h"
#include "games/refinement/refinment_handller.h"

namespace tolvan::refinement {

/// The rules: opens a section's blocks one by one, runs their countdowns, judges and takes lives.
class RefineuiSetup : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        const RefinmentJson& content;
        RefinmentHandller& handller;
        BlockRow& m_optionPanel;
        AnswerCard& card;
        Hearts& m_lifeObjectsList;
        Text& m_MainQuestion;
        /// Has the section's question spoken again.
        Button& replay;
    };

    explicit RefineuiSetup(const Parts& parts);

protected:
    void onActivate() override;
    void update() override;

private:
    // The steps of play, in their order.
    void _PlayButtonMethod();
    void _setupNewGameData();
    /// Opens the block of that index.
    void _myClickEvent(int index);
    Task _setupSubOptionPanel(Ref<RefinmentOptions> button);
    Task _StartTimer();
    void _TimerFiller();
    /// A tap on the answer of that index.
    void _MyClickEvent(int index);
    Task _OnClickAnimationAndCallBack(int index);
    void _OnRightAnswer();
    /// A wrong tap, or the end of the block's time.
    void _OnWrongAnswer();
    Task _StartNewSubOptions();
    Task ShowAfterHint();
    Task _StartAutomatiOption();
    Task _StartingNextSection();

    void startVoiceAudio();
    Task speakQuestion();
    void awaitAnswer(bool awaited);
    void _OnWrongAttemptShowCorrectAnswer();
    void _ContentReportSetup() const;
    /// Whether the level is in that mode and the open block has a hint.
    bool hintDueIn(GameHintMode::m_HintMode mode) const;
    /// Ends when the hint has closed.
    Task ShowHint();
    /// Ends the level as won if the last block has been survived.
    void secureWin();

    const Rsections& section() const { return content_->RM.sections.at(m_CurruntSetction); }
    const RBlock& block() const { return section().block.at(openBlock_); }
    bool lastSection() const { return m_CurruntSetction + 1 == std::ssize(content_->RM.sections); }
    bool countingDown() const;

    Frame frame;
    Ref<const RefinmentJson> content_;
    Ref<RefinmentHandller> handller_;
    Ref<BlockRow> m_optionPanel;
    Ref<AnswerCard> card_;
    Ref<Hearts> m_lifeObjectsList;
    Ref<Text> m_MainQuestion;
    Ref<Button> replay_;
    const AudioClip m_optionClip{"refinement/open_block"};
    const AudioClip m_rightClip{"game/right"};
    const AudioClip m_wrongClip{"game/wrong"};
    const AudioClip m_LiveLostClip{"game/life_lost"};
    const AudioClip m_openHint{"ui/hint_open"};

    int m_CurruntSetction = 0;
    int openBlock_ = 0;
    Attempt attempt_;
    /// An answer is awaited.
    bool m_canSubOptionClick = false;
    /// Answers are taken while one is awaited and the pause panel does not show.
    Ref<InputGate> gate_;
    /// The open block's time, from the moment its answers are taken.
    Countdown countdown_;
    TaskHandle speaking_;
};

} // namespace tolvan::refinement
