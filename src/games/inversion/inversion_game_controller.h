#pragma once

#include "frame/frame.h"
#include "games/inversion/balloon_selection_controller.h"
#include "games/inversion/check_game_over.h"
#include "games/inversion/power_balloon_controller.h"

namespace tolvan::inversion {

/// The rules: judges each pair, scores, opens the hints, holds play and ends the level.
class InversionGameController : public Component {
public:
    /// What the rules drive, built before them.
    struct Parts {
        Frame frame;
        const ExtractJsonScriptInversion& JsonObject;
        BalloonRelease& release;
        BalloonSelectionController& selection;
        PowerBalloonController& powers;
        CheckGameOver& gameOverLine;
        Object& SnowEffect;
        Text& txtQuestion;
        /// The count of the balloons popped in right pairs, and the count that wins the level.
        Text& AttemptBalloonCount;
        Text& Totalballoon;
        ProgressDots& progress;
        Announcer& m_txtConcistencyBONUS;
    };

    explicit InversionGameController(const Parts& parts);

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
    const InversionModal& content() const { return JsonObject->IM; }

    Frame frame;
    Ref<const ExtractJsonScriptInversion> JsonObject;
    Ref<BalloonRelease> release_;
    Ref<BalloonSelectionController> selection_;
    Ref<PowerBalloonController> powers_;
    Ref<CheckGameOver> gameOverLine_;
    Ref<Object> SnowEffect;
    Ref<Object> GameOverScreen, TryAgainPage;
    Ref<ScoreLabel> AttemptScore;
    Ref<Text> txtQuestion, AttemptBalloonCount, Totalballoon;
    Ref<ProgressDots> progress_;
    Ref<Announcer> m_txtConcistencyBONUS;
    const AudioClip _rightClip{"inversion/pair"};
    const AudioClip m_wrongClip{"inversion/swell"};
    const AudioClip m_GameCompleteClip{"game/complete"};
    const AudioClip escapeClip_{"inversion/escape"};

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
