#pragma once

#include "engine/ui/text.h"
#include "frame/end/end_counts.h"
#include "frame/level/extract_game_start_page.h"

namespace tolvan {

/// Where a game and the frame meet at the end of a level. The game gives its counts to `setCounts`, may
/// show its own bonus text from the points that returns, and activates the win page, which starts the
/// end sequence. The fields below are what the end sequence, the report and the result fillers read.
class GameEndPage : public Component {
public:
    using _Delegate_EventWithOutParameater = Event<>;

    /// What the end sequence writes on the win page that starts it.
    struct Texts {
        /// Where the score is counted up.
        Text& m_HighScore;
        /// The headers and values of the two bonus rows, whose objects' parents are the rows.
        Text& m_header_1;
        Text& m_header_2;
        Text& m_score_1;
        Text& m_score_2;
    };

    static inline Ref<GameEndPage> Instance;

    /// The stars are awarded, or the level is lost: the game fills the result tree now.
    static inline _Delegate_EventWithOutParameater _UploadJsonDataNow;
    static inline _Delegate_EventWithOutParameater _CallEndGameAPI;
    static inline _Delegate_EventWithOutParameater _OnGameEndDataReceved;

    // Set by `setCounts`.
    /// The score without bonuses; the end sequence adds them to it.
    int m_gamescorecount = 0;
    int LiveRemaining = 0;
    int SpeedyAnswers = 0;
    int PerfectSets = 0;
    int LongestStreak = 0;
    int AccurateAnswer = 0;
    int TimeRemaining = 0;
    int Error = 0;
    int m_SpeedyAnspoints = 0;
    std::vector<bool> m_AnsStatus;
    bool m_gameoverByTime = false;

    // Set by `GetBONUSPoints`.
    int m_PerfectSetScorePoints = 0;
    int m_AccuratePoints = 0;
    int m_Consistancypoints = 0;
    int m_RemaningTimePoints = 0;
    int m_RemaningLivesPoints = 0;

    // Set by the end sequence.
    int m_NormalScorePoints = 0;
    int StarCount = 0;
    bool starsAwarded = false;
    /// The game has written its records by the time it shows a page; `_UploadJsonDataNow` stays quiet.
    bool recordsAsItPlays = false;

    /// Takes the game's counts and works out their bonuses.
    Bonuses setCounts(const EndCounts& counts);
    /// Works the bonuses out again from the counts.
    void GetBONUSPoints();
    /// The game's score plus every bonus. Meaningful until the end sequence has added them.
    int TotalScore() const;
    /// Starts the end sequence on the win page's texts: bonus rows, count-up, stars, and the two upload
    /// events.
    void SetGameEndData(const Texts& texts);

    static void _Notyfy_OnUploadJsonData();
    static void _NotyfyOnCallEndGameAPI() { _CallEndGameAPI.raise(); }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    /// Works the bonuses out from the counts, into the fields above.
    Bonuses takeBonuses();
    Task LogoStartAnimation(Texts texts);
    void writeBonusRows(const Texts& texts, const Display& display);
    static void showRow(const Texts& texts, int row, const char* header, int count);
};

inline GameEndPage& endPage() {
    return GameEndPage::Instance;
}

} // namespace tolvan
