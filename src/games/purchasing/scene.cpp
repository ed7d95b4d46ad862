#include "games/purchasing/scene.h"

#include "engine/ui/mask.h"
#include "games/purchasing/content_handler.h"

namespace tolvan::purchasing {
namespace {

void addStall(Object& stage, ContentHandler& game) {
    ui::image(stage.addChild("shelves").at(0, 50), "purchasing/shelves");
    // Cards and icons come and go behind the posts, however wide the screen is.
    Object& window = stage.addChild("window").at(0, 14).sized(920, 640);
    window.add<Mask>();
    game.cardParent = window;
    game.m_IconParent = window.addChild("parade");
    ui::image(stage.addChild("awning").at(0, 400), "purchasing/awning");
    ui::image(stage.addChild("counter").at(0, -606), "purchasing/counter");
    game.answers = stage.addChild("answers").at(0, -620).sized(900, 540).add<AnswerButtons>();
    game.m_LockSymbol = addPadlock(stage.addChild("lock").at(-390, -730));
}

void addHud(const Frame& frame, ContentHandler& game, PurchasingInGameUI& inGameUI) {
    inGameUI.timer = addTimeBar(hud::firstSlot(frame.hud, "time"));
    game.miniBar = addMiniBar(hud::secondSlot(frame.hud, "modes"));
    game.questionLine = addQuestionLine(frame.hud);
    inGameUI.m_GameScoreText = frame.score;
    inGameUI.m_strikeText = addAnnouncer(frame.hud->addChild("streak").at(0, 420));
    inGameUI.m_BONUSText = addAnnouncer(frame.hud->addChild("bonus").at(0, 40));
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(
        scene, {.instructions = instructions(), .winPage = WinPage::GameOver, .lossPage = LossPage::Failed});
    Object& holder = scene.world().addChild("purchasing");
    holder.add<PurchasingJson>();
    PurchasingInGameUI& inGameUI = holder.add<PurchasingInGameUI>();
    inGameUI.clock = frame.clock;
    inGameUI.attempts = frame.attempts;
    inGameUI.m_GameoverUI = frame.winPage;
    inGameUI.m_TryAgainPanel = frame.lossPage;

    ContentHandler& game = holder.add<ContentHandler>();
    game.clock = frame.clock;
    game.attempts = frame.attempts;
    game.inGameUI = inGameUI;
    game.m_PauseButton = frame.pause;
    game.openingClip = AudioClip("purchasing/shop_bell");
    game.m_rightAnswerClip = AudioClip("purchasing/till");
    game.m_wrongAnswerClip = AudioClip("game/wrong");

    PurchasingMainMenu& menu = holder.add<PurchasingMainMenu>();
    menu.game = game;
    menu.m_PlayButton = frame.play;
    menu.m_openHint = AudioClip("ui/hint_open");
    game.menu = menu;

    addStall(frame.stage, game);
    addHud(frame, game, inGameUI);
}

} // namespace tolvan::purchasing
