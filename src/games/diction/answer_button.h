#pragma once

#include "frame/frame.h"
#include "frame/level/level_flow.h"
#include "frame/play/countdown.h"
#include "games/diction/content.h"
#include "games/diction/diction_animation_handler.h"
#include "games/diction/results.h"

namespace tolvan::diction {

/// The rules: presents the sentences round and round, and takes a judgement on each, until enough were
/// right, the boat has come far enough or the time is up. The clock runs only while a judgement is awaited.
class AnswerButton : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        DictionModal& DMObj;
        DictionAnimationHandler& animation;
        SentenceCard& m_CurruntText;
        JudgementButton& m_ValidButton;
        JudgementButton& m_ErrorButton;
        TipPanel& m_tips;
        MoonClock& clock;
        Announcer& m_txtConcistencyBONUS;
    };

    explicit AnswerButton(const Parts& parts);

protected:
    void onActivate() override;
    void update() override;

private:
    void GameStart();
    /// Leaves the last sentence in view for `wait` seconds, and then brings on the next.
    Task present(float wait);
    void awaitJudgement(bool awaited);
    bool m_InputEnable() const;

    void ValidMethod() { judge(true, m_ValidButton); }
    void ErrorMethod() { judge(false, m_ErrorButton); }
    void judge(bool valid, JudgementButton& pressed);
    void record(bool right);
    bool CheckGameDone() const;

    Task showTip();
    void HideHint();
    Task afterTip();

    Task endLevel(Outcome outcome, float delay);
    void SetGameEndPageData();

    const DictionSections& sentence() const { return DMObj->sections.at(current_); }

    Frame frame;
    Ref<DictionModal> DMObj;
    Ref<DictionAnimationHandler> animation;
    Ref<SentenceCard> m_CurruntText;
    Ref<JudgementButton> m_ValidButton, m_ErrorButton;
    Ref<TipPanel> m_tips;
    Ref<MoonClock> clock;
    Ref<Announcer> m_txtConcistencyBONUS;
    Results results_;
    std::size_t current_ = 0;
    /// How many sentences have been brought on.
    std::size_t m_TextChanger = 0;
    bool awaitingJudgement_ = false;
    /// The tip of a misjudged sentence shows.
    bool tipShown_ = false;
    Ref<InputGate> gate_;
    /// `m_TotalTimePercentage` seconds from Play on; its time left is `m_TotalTime`. It counts only while
    /// a judgement is awaited.
    std::optional<Countdown> countdown_;
    /// The points for a right judgement.
    float m_normalAttempt = 0;
    /// One right judgement more than this wins the level.
    int m_WinCount = 0;
};

} // namespace tolvan::diction
