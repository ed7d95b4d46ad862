#pragma once

#include "frame/frame.h"
#include "frame/play/countdown.h"

namespace tolvan::purchasing {

/// Keeps the score, the streak, the clock's readings and the records, and hands them to the end page.
class PurchasingInGameUI : public Component {
public:
    struct Parts {
        PlayClock& clock;
        AttemptLog& attempts;
        TimeBar timer;
        ScoreLabel& m_GameScoreText;
        Announcer& m_strikeText;
        Announcer& m_BONUSText;
        Object& m_GameoverUI;
        Object& m_TryAgainPanel;
    };

    explicit PurchasingInGameUI(const Parts& parts);

    /// Starts the level's time, which runs only while a question waits for its answer.
    void startTime();
    /// Counts this frame's seconds off the level's time and onto the open question's. True in the one
    /// call in which the time runs out.
    bool countTime();

    /// Scores an answer and writes its record.
    void countAnswer(int questionId, int optionId, bool right);
    /// Shows the bonuses, and then the page for the way in which the level has ended.
    Task OnGameOver();

protected:
    void onActivate() override;

private:
    void GameScoreUpdater(int points);
    void UploadDataOnEveryQuestion(int questionId, int optionId, const EndGameDataObject& data);
    void UploadData() const;

    Ref<PlayClock> clock_;
    Ref<AttemptLog> attempts_;
    TimeBar timer_;
    Ref<ScoreLabel> m_GameScoreText;
    Ref<Announcer> m_strikeText, m_BONUSText;
    Ref<Object> m_GameoverUI, m_TryAgainPanel;

    int m_GameScore = 0;
    /// The level's time, from Play on.
    std::optional<Countdown> countdown_;
    float m_TakenTimeForOneQuestion = 0;
};

} // namespace tolvan::purchasing
