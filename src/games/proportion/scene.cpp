#include "games/proportion/scene.h"

#include "engine/tween/tween.h"
#include "games/proportion/prapotion_contenthandler.h"
#include "games/proportion/scenery.h"

namespace tolvan::proportion {
namespace {

constexpr TextStyle bannerText{.size = 46, .color = theme::white, .bold = true, .wrap = false};

/// A line that waits below the screen.
Object& addBanner(Object& hud, std::string name, std::string text, Color color) {
    Object& banner = hud.addChild(std::move(name)).anchored(anchor::bottom).pivoted(anchor::bottom);
    ui::box(banner.at(0, -250).sized(820, 92), color, 46);
    ui::label(banner.addChild("label").stretched({30, 30, 0, 0}), std::move(text), bannerText);
    return banner;
}

Text& addSetCount(Object& hud) {
    Object& pill = hud.addChild("sets").anchored(anchor::topRight).at(-136, -190).sized(212, 80);
    ui::box(pill, theme::night.withAlpha(0.8f), 40);
    ui::image(pill.addChild("icon").anchored(anchor::left).at(22, 0), "proportion/sets");
    return ui::label(pill.addChild("count").stretched({62, 16, 0, 0}), "0/0", bannerText);
}

void addInstruction(const Frame& frame, PraportionInGameUi& hud) {
    hud.M_BluryImage = ui::box(frame.stage->addChild("veil").stretched(), theme::night.withAlpha(0), 0);
    hud.veilButton = frame.stage->addChild("dismiss").stretched().inactive().add<Button>();

    Object& arrows = frame.stage->addChild("arrows");
    hud.arrows = arrows.add<CanvasGroup>(0);
    for (const float side : {-1.f, 1.f})
        ui::image(arrows.addChild("arrow").at(side * 130, 0), "proportion/arrow").object().scale.x = side;
    Object& hand = arrows.addChild("hand").at(-110, -120);
    ui::image(hand, "ui/hand");
    tween::moveX(hand, 110, 0.8f, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});

    // It comes down over the time bar, which is not yet running.
    Object& title = frame.hud->addChild("spin").anchored(anchor::top).pivoted(anchor::top);
    ui::box(title.at(-60, 100).sized(600, 98), theme::purple, 49);
    ui::label(title, "Spin the blocks to match!", bannerText);
    hud.m_SpinCubePopUp = title;
}

PraportionInGameUi& addHud(const Frame& frame) {
    PraportionInGameUi& hud = frame.hud->add<PraportionInGameUi>();
    hud.m_CorrectCountText = addSetCount(frame.hud);
    addInstruction(frame, hud);
    for (int row = 0; row < mostBlocks; ++row) {
        hud.m_TypeTextList.push_back(addTypeLabel(frame.stage));
        hud.m_HinttextList.push_back(addHintLabel(frame.stage));
    }
    hud.m_RoaterInFoPopUp = addBanner(frame.hud, "reminder", "Swipe a block to turn it", theme::blue);
    hud.m_HintPopup = addBanner(frame.hud, "hint banner", "These clues will help you", theme::teal);
    hud.m_SetCountPopUp = addBanner(frame.hud, "sets to go", "", theme::green);
    hud.m_SetCountText = hud.m_SetCountPopUp->child("label").get<Text>();
    return hud;
}

TivInputManager& addInput(Object& holder, const Frame& frame) {
    TivInputManager& touches = holder.add<TivInputManager>(TivInputManager::Parts{
        .clock = frame.clock,
        .m_lock = addPadlock(frame.hud->addChild("lock").anchored(anchor::bottomLeft).at(100, 250)),
    });
    frame.pause->onClick.add(touches, &TivInputManager::OnPauseButtonClicked);
    frame.resume->onClick.add(touches, &TivInputManager::OnResume);
    return touches;
}

ProportionMainMenu& addMenu(const PrapotionContenthandler& game, Object& board) {
    ProportionMainMenu& menu = game.object().add<ProportionMainMenu>();
    menu.clock = game.frame.clock;
    menu.board = game.board;
    menu.boardGroup = board.add<CanvasGroup>(0);
    menu.touches = game.touches;
    menu.hud = game.hud;
    menu.m_BONUSText = addAnnouncer(game.frame.hud->addChild("bonus").anchored(anchor::bottom).at(0, 84));
    menu.m_GameoverPanel = game.frame.winPage;
    menu.m_TryAgainPanel = game.frame.lossPage;
    return menu;
}

} // namespace

void buildScene(Scene& scene) {
    scene.camera().perspective = true;
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("proportion");
    Object& board = scene.world().addChild("board");
    buildClouds(frame.stage);

    PrapotionContenthandler& game = holder.add<PrapotionContenthandler>();
    game.frame = frame;
    game.board = buildBoard(board);
    game.board->content = holder.add<PrapositionData>();
    game.touches = addInput(holder, frame);
    game.swipes = holder.add<GameHandler>();
    game.swipes->touches = game.touches;
    game.swipes->board = game.board;
    game.m_rotateClip = AudioClip("proportion/turn");

    game.timer = addTimeBar(hud::firstSlot(frame.hud, "time"));
    game.hud = addHud(frame);
    game.menu = addMenu(game, board);
    game.effect = buildSetEffect(board, game.board->light);
    game.effect->onFinished.add(*game.hud, &PraportionInGameUi::afterSetEffect);
}

} // namespace tolvan::proportion
