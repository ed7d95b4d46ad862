/*
 * Assembles the game on the shared frame: board, input, time bar, hud, menu, effect, rules and
 * swipes. Each builder returns what it made and later ones take it by reference, so the order of
 * the calls in buildScene follows those needs. From then on the parts are also joined by events:
 * the pause and resume buttons reach the touches, the end of the effect reaches the hud, and a
 * turned chunk reaches the rules.
 */
#include "games/proportion/scene.h"

#include "engine/tween/tween.h"
#include "games/proportion/game_handler.h"
#include "games/proportion/prapotion_contenthandler.h"
#include "games/proportion/scenery.h"

namespace tolvan::proportion {
namespace {

constexpr TextStyle bannerText{.size = 46, .color = theme::white, .bold = true, .wrap = false};

/// A line that waits below the screen.
Object& addBanner(Object& hud, std::string name, std::string text, Color color) {
    // Its foot is 250 units under the screen's lower edge and it is 92 high, so its top still lies
    // 158 units below that edge.
    Object& banner = hud.addChild(std::move(name)).anchored(anchor::bottom).pivoted(anchor::bottom);
    ui::box(banner.at(0, -250).sized(820, 92), color, 46);
    // The name "label" matters, as addHud looks this child up by it to get at the text.
    ui::label(banner.addChild("label").stretched({30, 30, 0, 0}), std::move(text), bannerText);
    return banner;
}

Text& addSetCount(Object& hud) {
    Object& pill = hud.addChild("sets").anchored(anchor::topRight).at(-136, -190).sized(212, 80);
    ui::box(pill, theme::night.withAlpha(0.8f), 40);
    ui::image(pill.addChild("icon").anchored(anchor::left).at(22, 0), "proportion/sets");
    return ui::label(pill.addChild("count").stretched({62, 16, 0, 0}), "0/0", bannerText);
}

// The parts of the opening instruction, which addHud passes on to the hud. All of them start out
// of sight or inactive.
struct Instruction {
    Image& veil;
    Button& dismiss;
    CanvasGroup& arrows;
    Object& title;
};

Instruction addInstruction(const Frame& frame) {
    Image& veil = ui::box(frame.stage->addChild("veil").stretched(), theme::night.withAlpha(0), 0);
    // This button covers the whole stage, so it starts inactive.
    Button& dismiss = frame.stage->addChild("dismiss").stretched().inactive().add<Button>();

    Object& arrows = frame.stage->addChild("arrows");
    CanvasGroup& arrowsGroup = arrows.add<CanvasGroup>(0);
    // A scale of -1 mirrors the picture, so one sprite serves both directions.
    for (const float side : {-1.f, 1.f})
        ui::image(arrows.addChild("arrow").at(side * 130, 0), "proportion/arrow").object().scale.x = side;
    Object& hand = arrows.addChild("hand").at(-110, -120);
    ui::image(hand, "ui/hand");
    // Swings between -110 and 110 without end, even while the group's opacity of 0 hides it.
    tween::moveX(hand, 110, 0.8f, {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});

    // It comes down over the time bar, which is not yet running.
    Object& title = frame.hud->addChild("spin").anchored(anchor::top).pivoted(anchor::top);
    // The title's foot is 100 - 98 = 2 units above the screen's upper edge, so it waits just out
    // of sight.
    ui::box(title.at(-60, 100).sized(600, 98), theme::purple, 49);
    ui::label(title, "Spin the blocks to match!", bannerText);
    return {veil, dismiss, arrowsGroup, title};
}

PraportionInGameUi& addHud(const Frame& frame) {
    Text& setCount = addSetCount(frame.hud);
    const Instruction instruction = addInstruction(frame);
    std::vector<Ref<TextPositions>> typeLabels, hintLabels;
    // One label of each kind is made for every possible row up front, so a section with fewer than
    // mostBlocks blocks leaves some without a chunk.
    for (int row = 0; row < mostBlocks; ++row) {
        typeLabels.push_back(addTypeLabel(frame.stage));
        hintLabels.push_back(addHintLabel(frame.stage));
    }
    Object& reminder = addBanner(frame.hud, "reminder", "Swipe a block to turn it", theme::blue);
    Object& hintBanner = addBanner(frame.hud, "hint banner", "These clues will help you", theme::teal);
    Object& setsToGo = addBanner(frame.hud, "sets to go", "", theme::green);
    return frame.hud->add<PraportionInGameUi>(PraportionInGameUi::Parts{
        .m_CorrectCountText = setCount,
        .m_SetCountPopUp = setsToGo,
        .setCountText = setsToGo.child("label").get<Text>(),
        .m_SpinCubePopUp = instruction.title,
        .m_RoaterInFoPopUp = reminder,
        .m_HintPopup = hintBanner,
        .M_BluryImage = instruction.veil,
        .veilButton = instruction.dismiss,
        .arrows = instruction.arrows,
        .m_TypeTextList = std::move(typeLabels),
        .m_HinttextList = std::move(hintLabels),
    });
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

ProportionMainMenu& addMenu(Object& holder, const Frame& frame, Object& board, ChunkGenrator& chunks,
                            TivInputManager& touches, PraportionInGameUi& hud) {
    // Starts at 0, so the board stays invisible until Startgame fades the group to 1.
    CanvasGroup& boardGroup = board.add<CanvasGroup>(0);
    Announcer& bonus = addAnnouncer(frame.hud->addChild("bonus").anchored(anchor::bottom).at(0, 84));
    return holder.add<ProportionMainMenu>(ProportionMainMenu::Parts{
        .clock = frame.clock,
        .board = chunks,
        .boardGroup = boardGroup,
        .touches = touches,
        .hud = hud,
        .m_BONUSText = bonus,
        .m_GameoverPanel = frame.winPage,
        .m_TryAgainPanel = frame.lossPage,
    });
}

} // namespace

void buildScene(Scene& scene) {
    // The labels beside the column depend on this camera too, as they use it to turn a chunk's
    // world height into a pixel height.
    scene.camera().perspective = true;
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("proportion");
    Object& board = scene.world().addChild("board");
    buildClouds(frame.stage);

    // Built before the menu, the effect, the rules and the swipes, since all four need the board
    // or its chunks. The effect also borrows the light from here.
    ChunkGenrator& chunks = buildBoard(board, holder.add<PrapositionData>());
    TivInputManager& touches = addInput(holder, frame);
    const TimeBar timer = addTimeBar(hud::firstSlot(frame.hud, "time"));
    PraportionInGameUi& inGameUi = addHud(frame);
    ProportionMainMenu& menu = addMenu(holder, frame, board, chunks, touches, inGameUi);
    SetEffect& effect = buildSetEffect(board, chunks.light());
    // Raised only by a show that runs to its end, so when a new match cuts a show short, the hud
    // hears once for the two.
    effect.onFinished.add(inGameUi, &PraportionInGameUi::afterSetEffect);

    PrapotionContenthandler& game = holder.add<PrapotionContenthandler>(PrapotionContenthandler::Parts{
        .frame = frame,
        .menu = menu,
        .touches = touches,
        .board = chunks,
        .effect = effect,
        .hud = inGameUi,
        .timer = timer,
        .m_rotateClip = AudioClip("proportion/turn"),
    });
    // Each frame the rules count the play time and then read the touches; the swipes, which turn the
    // chunk that was touched, come after them in the same frame.
    GameHandler& swipes = holder.add<GameHandler>(GameHandler::Parts{.touches = touches, .board = chunks});
    swipes.onTurned.add(game, &PrapotionContenthandler::FindFacingDirection);
}

} // namespace tolvan::proportion
