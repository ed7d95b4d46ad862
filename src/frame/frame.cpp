/*
 * Assembles everything that surrounds a game: services, level flow, in-game screen, opening pages,
 * end pages and dialogue. The builders share one `Frame`, each filling in the parts it makes, and
 * later builders take what earlier ones left there. Most of the links between parts are made here
 * too, as constructor parts or callbacks, so a part has to be built before the one that receives
 * it.
 */
#include "frame/frame.h"

#include "frame/dialogue/dialogue_panel.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/effects/collecting_effect.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/end_pages.h"
#include "frame/end/out_bound_communicator.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/game_home_page_script.h"
#include "frame/level/level_flow.h"
#include "frame/level/pause_ui.h"
#include "frame/level/play_button.h"
#include "frame/level/scenery.h"
#include "frame/level/start_pages.h"
#include "frame/report/graph_controller.h"
#include "frame/report/older_report.h"
#include "frame/report/victory_pages.h"
#include "services/android_back_button.h"
#include "services/layers.h"
#include "services/services.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

/// On an end page: clears the screen for it.
class Curtain : public Component {
public:
    explicit Curtain(CanvasGroup& inGame) : inGame_(inGame) {}

protected:
    void onActivate() override {
        // Pointer input stops at once, while the picture takes 0.3 seconds to fade, so a late tap
        // does not reach the game.
        inGame_->takesPointer = false;
        tween::fade(inGame_, 0, 0.3f);
    }

private:
    Ref<CanvasGroup> inGame_;
};

// The hints and the pause panel come before the clock, which takes both, and the pause and resume
// buttons come before `TimeStop`, which reads them from the frame.
void addInGameScreen(Object& canvas, Frame& frame, LevelFlow& flow, const FrameOptions& options) {
    Object& inGame = canvas.addChild("game").stretched();
    frame.inGame = inGame.add<CanvasGroup>(0);
    frame.stage = inGame.addChild("stage").stretched();
    frame.hud = inGame.addChild("hud").stretched().onLayer(layer::hud);
    frame.score = hud::addScore(frame.hud);
    buildCollectingEffect(inGame, frame.score->object().child("coin"));
    HintController& hint = buildHintScroll(canvas).get<HintController>();

    PauseUI& pausePanel = buildPausePanel(canvas);
    frame.clock = inGame.add<PlayClock>(PlayClock::Parts{.pause = pausePanel, .hints = hint, .level = flow});
    frame.pause = buildPauseButton(frame.hud, pausePanel.object());
    frame.resume = pausePanel.resumeButton();
    frame.restart = pausePanel.restartButton();
    if (options.pauseStopsAllTime)
        inGame.add<TimeStop>(TimeStop::Parts{.pause = frame.pause, .resume = frame.resume});
    // The pause button is captured by value because `frame` is a local of `buildFrame`, and this
    // callback runs long after that has returned. The panel is captured by reference and is also
    // the listener the callback is registered with.
    flow.onEnded.add(pausePanel, [&pausePanel, pause = frame.pause](Outcome) {
        pause->object().setActive(false);
        pausePanel.object().setActive(false);
        hints().dismiss();
    });
}

void addOpeningPages(Object& canvas, Object& holder, Frame& frame, const FrameOptions& options) {
    const std::string iconName = "game_icons/" + scene().name();
    // A scene named "shapes" looks for "game_icons/shapes" and falls back to the logo when there
    // is no such sprite.
    const Sprite icon = Sprite::exists(iconName) ? Sprite(iconName) : Sprite("ui/logo");
    MenuController& menu = buildMenu(canvas, holder, *frame.inGame, icon);
    frame.menu = menu;
    frame.play = menu.playButton();

    GameHomePageScript& firstVisit = holder.add<GameHomePageScript>(GameHomePageScript::Parts{
        .tutorial = options.tutorial,
        .m_gameName = menu.loadingPage().child("title").get<Text>(),
    });
    // As part of the start page, the instructions come into view when the intro dialogue is over.
    if (!options.instructions.empty())
        firstVisit.m_InstrucTionPanel = buildInstructionPanel(menu.levelDetails(), options.instructions);
}

void addEndPages(Object& canvas, Object& holder, Frame& frame, const FrameOptions& options) {
    GameEndPage& end = holder.add<GameEndPage>();
    end.recordsAsItPlays = options.recordsAsItPlays;
    // Built ahead of the uploader, which needs it as its failure notice.
    Object& uploadNotice = buildUploadNotice(canvas);
    // Stays empty unless the win page is `Complete`. The graph controller is added in either case
    // and is then given no page.
    std::optional<GraphController::Page> report;
    if (options.winPage == WinPage::Complete)
        report.emplace(buildReport(canvas));
    holder.add<GraphController>(GraphController::Parts{.page = report});
    frame.attempts = holder.add<AttemptLog>();
    holder.add<DataToBeSent>();
    holder.add<OutBoundCommunicator>(
        OutBoundCommunicator::Parts{._dataValidator = options.masks, .failureNotice = uploadNotice});

    if (options.winPage == WinPage::Complete) {
        frame.winPage = buildGameCompletePage(canvas);
        buildVictoryCards(canvas, false);
    } else if (options.winPage == WinPage::GameOver) {
        frame.winPage = buildGameOverPage(canvas, buildOlderReport(canvas));
    }
    if (options.lossPage != LossPage::None)
        frame.lossPage =
            options.lossPage == LossPage::Failed ? buildGameFailedPage(canvas) : buildTryAgainPage(canvas);
    // A page that the options leave out is an empty reference and is skipped. The others are still
    // inactive at this point, so their curtain is in place before the game first activates them.
    for (const Ref<Object>& page : {frame.winPage, frame.lossPage})
        if (page)
            page->add<Curtain>(frame.inGame);
}

} // namespace

// The three add functions must keep their order: the first creates `frame.inGame`, which the menu
// and the curtains of the end pages then take. The level flow comes before them because the clock
// and the pause panel's callback are tied to it.
Frame buildFrame(Scene& scene, const FrameOptions& options) {
    addServices(scene);
    // The menu is built further down, so the callback checks that there is one before it asks for
    // the hint mode; until then the answer is no.
    SoundManager::isPracticeMode = [] {
        return MenuController::Instance && hintMode() == GameHintMode::practice;
    };

    Object& canvas = scene.canvas();
    Object& holder = scene.world().addChild("level");
    holder.add<ExtractGameStartPage>().m_introduction = options.introduction;
    LevelFlow& flow = holder.add<LevelFlow>(LevelFlow::Parts{.savingSheet = buildSavingSheet(canvas)});
    // Looks the menu up when it is called, since none has been built yet at this point.
    holder.add<AndroidBackButton>().leave = [] { MenuController::Instance->goBack(); };

    Frame frame;
    frame.background = buildBackground(canvas);
    buildWeather(canvas);
    addInGameScreen(canvas, frame, flow, options);
    addOpeningPages(canvas, holder, frame, options);
    addEndPages(canvas, holder, frame, options);
    buildDialogue(canvas).get<DialogueSystem>().leaveForHome = [] { level().goHome(); };
    return frame;
}

} // namespace tolvan
