#pragma once

#include "frame/frame.h"
#include "games/inversion/balloon_selection_controller.h"
#include "games/inversion/check_game_over.h"
#include "games/inversion/power_balloon_controller.h"

namespace tolvan::inversion {

/// The rules: judges each pair, scores, opens the hints, holds play and ends the level.
class InversionGameController : public Component {
public:
    Frame frame;
    Ref<BalloonRelease> release;
    Ref<BalloonSelectionController> selection;
    Ref<PowerBalloonController> powers;
    Ref<CheckGameOver> gameOverLine;
    Ref<Object> GameOverScreen, TryAgainPage;
    Ref<ScoreLabel> AttemptScore;
    Ref<Text> txtQuestion, AttemptBalloonCount, Totalballoon;
    Ref<ProgressDots> progress;
    Ref<Announcer> m_txtConcistencyBONUS;
    AudioClip _rightClip, m_wrongClip, m_GameCompleteClip, escapeClip;

protected:
    void onActivate() override;

private:
    enum class Hint { None, Pending, Open };

    void GameStart();
    void GamePause();
    void GameResume();
    /// Stops, or restarts, the releases, the taps and the snow; the balloons are left as they are.
    void setRunning(bool running);

    void checkPair(BalloonModal& first, BalloonModal& second);
    void penalise(BalloonModal& balloon);
    /// Scores that many times a pair's points, and tests for the win.
    void SetAttempScore(int times);
    /// Records one balloon of a pair as answered.
    void SetPairData(int id, bool right);

    Task _ShowHint(float delay);
    Task _HideHint();
    void setHint(Hint state);

    void escape(BalloonModal& balloon);
    /// "Try" loses the level and anything else wins it. Only the first call counts.
    Task GameOver(std::string status);
    void SetGameEndPageData();
    void SetUploadData() const;
    int getConsistencyBONUS() const;

    Hint hint_ = Hint::None;
    bool frozenBeforePause_ = false;
    int m_gameScore = 0;
    int EcheBalloonScore = 0;
    /// Balloons popped in right pairs, and how many win the level.
    int AttemptBalloon = 0;
    int paircount = 0;
    int errors = 0;
};

} // namespace tolvan::inversion
