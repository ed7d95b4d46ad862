#pragma once

#include "frame/frame.h"
#include "frame/level/level_flow.h"
#include "frame/play/countdown.h"
#include "games/percentage/content.h"
#include "games/percentage/key_pad_controller.h"
#include "games/percentage/presentation.h"
#include "games/percentage/results.h"

namespace tolvan::percentage {

/// The rules: asks one question after another, each against a countdown. Whoever gets through them with
/// a life left has won.
class PercentageGameController : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        const ExtractJsonScriptPercentage& content;
        KeyPadController& keypad;
        Presentation& presentation;
        Button& btnSubmit;
        Hearts& hearts;
        /// The countdown's panel is the parent of its text.
        Text& m_txtTimeLeft;
        Text& txtRound;
        Announcer& m_speedyTime;
        Announcer& m_BONUS;
    };

    explicit PercentageGameController(const Parts& parts);

protected:
    void onActivate() override;

private:
    void StartGame();
    Task SetSection();
    Task startSpeedyClock();
    /// Counts the question's time down, and submits what has been typed when it has run out.
    Task UpdateAnsTime();
    /// Opens the question's hint, and ends when the child has closed it.
    Task ShowHint();
    void _OnHintFinishes();

    void SubmitAnswer();
    /// Scores and records what has been typed, and returns whether it is right.
    bool judge();
    Task afterRightAnswer();
    Task afterWrongAnswer();
    void MoveNextQuestion();

    bool CheckSectionCompleteOrNot(int question) const;
    /// How the level ends after the current question with that many lives left, if it does.
    std::optional<Outcome> outcomeWith(int lives) const;
    Task GameEndController(Outcome outcome);
    void GameendPageDataFeeder();

    const std::vector<psections>& sections() const { return content_->PM.sections; }
    const psections& section() const;

    Frame frame;
    Ref<const ExtractJsonScriptPercentage> content_;
    Ref<KeyPadController> keypad_;
    Ref<Presentation> presentation_;
    Ref<Button> btnSubmit;
    Ref<Hearts> hearts_;
    Ref<Text> m_txtTimeLeft, txtRound;
    Ref<Announcer> m_speedyTime, m_BONUS;
    Results results_;
    /// The question's time, which the child reads in whole seconds.
    Countdown countdown_;
    int questionno = 0;
    int m_GameWinCount = 0;
    double AnsStartTime = 0;
    /// From the question's voice to the end of its countdown. An answer is awaited while it runs.
    TaskHandle asking_;
    TaskHandle speedyClock_;
};

} // namespace tolvan::percentage
