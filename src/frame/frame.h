#pragma once

#include "engine/scene/scene.h"
#include "frame/end/data_validator.h"
#include "frame/level/instruction_panel.h"
#include "frame/play/attempt_log.h"
#include "frame/play/hud.h"
#include "frame/play/play_clock.h"

/// All that the games share. A game's scene calls `buildFrame` first, builds its own objects under
/// `Frame::stage` (or in the world) and `Frame::hud`, and connects its rules to the frame's buttons.
///
/// A level's way, as the game sees it:
///  1. `ExtractGameStartPage::_OnJsonDowanLodAssingData`: read `GameJson` inside `readLevelContent`.
///  2. `play` is pressed. From now on `pause` and `resume` may be pressed at any moment.
///  3. During play: `clock`, `hints()`, `hintMode()`, `report()`, `scoreRules()`.
///  4. The outcome is certain: `level().end(outcome)`, which says whether this is the first ending.
///  5. Set the counts of `endPage()` and activate `winPage` or `lossPage`.
///  6. `GameEndPage::_UploadJsonDataNow`: fill `resultTree()`. Only a win is uploaded.
namespace tolvan {

class MenuController;

enum class WinPage {
    /// `GameComplete`: dialogue, victory cards, stars, and the report with the leaderboard.
    Complete,
    /// `GameOverUI`: the score, and then the older report with its proficiency panel.
    GameOver,
    /// The game shows its own.
    None,
};

enum class LossPage {
    /// `TryAgainUI`: the content report.
    TryAgain,
    /// `GameFailed`: a dialogue, and empty stars.
    Failed,
    None,
};

struct FrameOptions {
    /// Shown on the first visit.
    std::vector<InstructionPage> instructions{};
    /// A scene that the first visit leads to, in place of instruction pages.
    std::string tutorial{};
    WinPage winPage = WinPage::Complete;
    LossPage lossPage = LossPage::TryAgain;
    DataValidator masks = DataValidator::keepAll();
    /// The first-run demo: its level is shipped with the app, and nothing is requested or uploaded.
    bool introduction = false;
    /// The game writes its records as it plays, so the end page never asks for them.
    bool recordsAsItPlays = false;
    /// The pause panel stops all scaled time of the scene, the frame's own tweens and clips included, for
    /// a game whose rules all run on scaled time. Otherwise only `Frame::clock` stands still under it.
    bool pauseStopsAllTime = false;
};

struct Frame {
    Ref<MenuController> menu;
    /// Fills the canvas, is transparent until Play is pressed, and holds `stage` and `hud`. It is hidden
    /// when an end page is activated.
    Ref<CanvasGroup> inGame;
    /// For the game's own widgets.
    Ref<Object> stage;
    /// Above the stage; see `hud.h`. It already holds the pause button and the score.
    Ref<Object> hud;
    Ref<ScoreLabel> score;
    /// Game time that stands still under the pause panel, a hint and the note.
    Ref<PlayClock> clock;
    /// The child's answers, for the report and the level's record.
    Ref<AttemptLog> attempts;

    Ref<Button> play, pause, resume, restart;
    /// Inactive until the game activates one.
    Ref<Object> winPage, lossPage;
    /// The landscape behind everything.
    Ref<Object> background;
};

Frame buildFrame(Scene& scene, const FrameOptions& options);

} // namespace tolvan
