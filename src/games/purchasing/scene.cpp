/*
 * Puts the game's scene together and connects its parts. `buildScene` takes the common frame, adds
 * the stall and the display, and then adds the components that run the game, handing each the
 * objects it works on. The order follows the references: the menu and the in-game display come
 * before the rules, which take both.
 */
#include "games/purchasing/scene.h"

#include "engine/ui/mask.h"
#include "games/purchasing/content_handler.h"

namespace tolvan::purchasing {
namespace {

/// The market stall: its shelves, the window in which the cards come and go, the answers and the padlock.
struct Stall {
    // Cards are added straight to the window, and the opening icons to `parade` inside it.
    // Clearing the parade's children therefore leaves the cards alone.
    Object& window;
    Object& parade;
    AnswerButtons& answers;
    Object& lock;
};

Stall addStall(Object& stage) {
    ui::image(stage.addChild("shelves").at(0, 50), "purchasing/shelves");
    // Cards and icons come and go behind the posts, however wide the screen is.
    Object& window = stage.addChild("window").at(0, 14).sized(920, 640);
    window.add<Mask>();
    Object& parade = window.addChild("parade");
    ui::image(stage.addChild("awning").at(0, 400), "purchasing/awning");
    ui::image(stage.addChild("counter").at(0, -606), "purchasing/counter");
    AnswerButtons& answers = stage.addChild("answers").at(0, -620).sized(900, 540).add<AnswerButtons>();
    Object& lock = addPadlock(stage.addChild("lock").at(-390, -730));
    return {window, parade, answers, lock};
}

/// The time bar, the bar of small icons, the question line and the announcements.
struct Hud {
    TimeBar timer;
    MiniBarSetup& miniBar;
    QuestionLine& questionLine;
    Announcer& streak;
    Announcer& bonus;
};

Hud addHud(const Frame& frame) {
    // This same bar goes to PurchasingInGameUI, whose countdown drives it.
    const TimeBar timer = addTimeBar(hud::firstSlot(frame.hud, "time"));
    MiniBarSetup& miniBar = addMiniBar(hud::secondSlot(frame.hud, "modes"));
    QuestionLine& questionLine = addQuestionLine(frame.hud);
    Announcer& streak = addAnnouncer(frame.hud->addChild("streak").at(0, 420));
    Announcer& bonus = addAnnouncer(frame.hud->addChild("bonus").at(0, 40));
    return {timer, miniBar, questionLine, streak, bonus};
}

} // namespace

void buildScene(Scene& scene) {
    // The two pages chosen here come back as `winPage` and `lossPage`, and OnGameOver shows one of
    // them.
    const Frame frame = buildFrame(
        scene, {.instructions = instructions(), .winPage = WinPage::GameOver, .lossPage = LossPage::Failed});
    Object& holder = scene.world().addChild("purchasing");
    // `sections()` goes through this component's `Instance`, so it has to exist before anything
    // asks for the questions.
    holder.add<PurchasingJson>();
    const Stall stall = addStall(frame.stage);
    const Hud hud = addHud(frame);

    PurchasingInGameUI& inGameUI = holder.add<PurchasingInGameUI>(PurchasingInGameUI::Parts{
        .clock = frame.clock,
        .attempts = frame.attempts,
        .timer = hud.timer,
        .m_GameScoreText = frame.score,
        .m_strikeText = hud.streak,
        .m_BONUSText = hud.bonus,
        .m_GameoverUI = frame.winPage,
        .m_TryAgainPanel = frame.lossPage,
    });
    PurchasingMainMenu& menu = holder.add<PurchasingMainMenu>(PurchasingMainMenu::Parts{
        .clock = frame.clock,
        .m_PlayButton = frame.play,
        .miniBar = hud.miniBar,
        .answers = stall.answers,
    });
    // The rules share the clock, the attempt log, the small icons and the answers with the
    // components above. Each must receive the same objects, or an answer would be counted in one
    // place and shown in another.
    holder.add<ContentHandler>(ContentHandler::Parts{
        .clock = frame.clock,
        .attempts = frame.attempts,
        .menu = menu,
        .m_PauseButton = frame.pause,
        .inGameUI = inGameUI,
        .miniBar = hud.miniBar,
        .questionLine = hud.questionLine,
        .answers = stall.answers,
        .m_LockSymbol = stall.lock,
        .cardParent = stall.window,
        .m_IconParent = stall.parade,
    });
}

} // namespace tolvan::purchasing
