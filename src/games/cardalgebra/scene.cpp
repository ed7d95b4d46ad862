/*
 * Assembles the game scene: camera, frame, table, board objects, controls, lid and result panel,
 * and then the components that run the rules. The builders return references to what they made,
 * and buildRules() passes these on in Parts structs, so the components get their partners when
 * they are constructed. The order in buildScene() follows from that, as whatever a component
 * refers to must exist first. At the end the play button of the start page is joined to the
 * ZididuBoxUI that buildRules() returns.
 */
#include "games/cardalgebra/scene.h"

#include "engine/base/format.h"
#include "frame/frame.h"
#include "frame/level/menu_controller.h"
#include "frame/level/play_button.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/board_effects.h"
#include "games/cardalgebra/board/geometry.h"
#include "games/cardalgebra/board/hint_positions.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/board/question_end.h"
#include "games/cardalgebra/board/question_handler.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/panels.h"
#include "games/cardalgebra/screen/zididu_box_ui.h"
#include "games/cardalgebra/screen/zididu_sound.h"
#include "services/layers.h"

namespace tolvan::cardalgebra {
namespace {

// The camera's height in the world, and so the world height at which the middle of the canvas
// lies.
constexpr float cameraY = 1.2f;
/// The middle of the strip above the cloths, in canvas units.
constexpr float topLine = 488;

// Turns a world height into a canvas height counted from the middle. World height 1.2 gives 0, and
// one canvasUnit more gives 1. This lines up cloths and buttons, which lie on the canvas, with
// cards, which lie in the world.
constexpr float canvasY(float worldY) {
    return (worldY - cameraY) / canvasUnit;
}

// The piece "halves" in the colour "plum" gives cardalgebra/cloth/halves.plum.
Sprite cloth(std::string_view piece, std::string_view colour) {
    return format("cardalgebra/cloth/{}.{}", piece, colour);
}

/// All that lies under the cards.
Cloths buildTable(Object& stage) {
    // Ten layers below the world's, so that the cards are drawn over the table.
    Object& table = stage.addChild("table").stretched().onLayer(layer::world - 10);
    // Pivoted at its top, the shelf hangs down from world height -2.62, with its trim along that
    // upper edge.
    Object& shelf = table.addChild("shelf").spanning(0.5f, 480).pivoted(anchor::top).at(0, canvasY(-2.62f));
    addPlanks(shelf, anchor::top);

    // Every piece starts inactive, and QuestionHandler::showSetup() turns on those that the
    // question's layout calls for.
    const auto lay = [&](const char* name, Vec2 size, float worldY, Sprite sprite = {}) -> Image& {
        return table.addChild(name)
            .at(0, canvasY(worldY))
            .sized(size)
            .inactive()
            .add<Image>(std::move(sprite));
    };
    // The halves, the deck cloth and the runner get no sprite here, because their colour is picked
    // when the question handler starts. The slate comes in one colour and has its sprite from the
    // beginning.
    Image& halves = lay("halves", clothSize, boardCentre.y);
    // The width stays 0 until showSetup() works it out from the number of deck cards.
    Image& deck = lay("deck_cloth", {0, 200}, deckY - 0.04f);
    deck.border = Insets::all(48);
    Image& runner = lay("runner", clothSize, boardCentre.y);
    Image& slate = lay("slate", clothSize, boardCentre.y, "cardalgebra/slate");
    Object& equals = lay("equals", {120, 100}, linearRowY, "cardalgebra/equals").object();

    Cloths cloths{
        .m_Upper = halves, .m_Bottom = deck, .m_BackGround = runner, .slate = slate, .m_EqualTo = equals};
    // Both lists are filled in the same pass, so an index stands for the same colour in each. A
    // new colour needs all three pieces: halves, deck and runner.
    for (const char* colour : {"lagoon", "plum", "sky"}) {
        cloths.m_BackGroundSprites.push_back({cloth("halves", colour), cloth("deck", colour)});
        cloths.m_equationSprites.push_back(cloth("runner", colour));
    }
    return cloths;
}

/// The game adds a line of its own to a refusal.
Text& addStartWarning(const Frame& frame) {
    // Empty at first; JsonExtractor writes here when a level has no question.
    return ui::label(frame.menu->failurePanel().addChild("warning").at(0, -154).sized(780, 56), "",
                     ui::caption);
}

/// The game fades the start page out by itself.
void connectStartPage(const Frame& frame, ZididuBoxUI& ui) {
    // Cleared so that the button leaves the page standing when it is clicked, and _StartGame can
    // take over from there.
    frame.play->object().get<PlayButton>().hidesPage = false;
    frame.play->onClick.add(ui, &ZididuBoxUI::_StartGame);
}

// Returns the text of the number, which the caller fills in later. Of the plate's 290 units the
// title has 16 to 160 and the number 156 to 274. The number does not wrap, so a long one stays on
// its line.
Text& addCounter(Object& hud, const char* name, const char* title, float x) {
    Object& plate = hud.addChild(format("{}_plate", name)).at(x, topLine).sized(290, 92);
    ui::card(plate, theme::parchment);
    ui::label(plate.addChild("title").stretched({16, 130, 0, 8}), title, {.size = theme::smallSize});
    return ui::label(plate.addChild(name).stretched({156, 16, 0, 8}), "",
                     {.size = 52, .bold = true, .wrap = false});
}

Text& addHintBanner(Object& hud) {
    // Fits between the two counters: it reaches 635 units to each side of the middle, and the
    // plates, centred at 800 and 290 wide, begin at 655.
    Object& banner = hud.addChild("hint_banner").at(0, topLine).sized(1270, 92).inactive();
    ui::card(banner, theme::paper);
    return ui::label(banner.addChild("hint_text").stretched({28, 28, 0, 8}), "", {.size = 42, .bold = true});
}

// What the rules write to or listen to in the HUD. These are references only; the objects are
// children of the HUD.
struct Controls {
    Text& solved;
    Text& steps;
    Button& reset;
    Button& back;
};

Controls buildControls(const Frame& frame) {
    Object& hud = frame.hud;
    // The height of the deck, so that the buttons stand in one row with its cards.
    const float y = canvasY(deckY);
    // Marks are given question by question on the result panel, and the cloths need the top corners.
    frame.score->object().setActive(false);
    // The frame's own pause button moves into that row. It is anchored to the centre because y is
    // counted from there.
    frame.pause->object().anchored(anchor::centre).at(-870, y);
    Text& solved = addCounter(hud, "solved", "Solved", -800);
    Text& steps = addCounter(hud, "steps", "Steps", 800);
    // Reset covers -785 to -475 and Back covers 545 to 855, which leaves the stretch between them
    // to the deck.
    Button& reset =
        ui::button(hud.addChild("reset").at(-630, y).sized(310, 130), "Reset", theme::gold, "replay");
    Button& back = ui::button(hud.addChild("back").at(700, y).sized(310, 130), "Back", theme::sky, "undo");
    return {.solved = solved, .steps = steps, .reset = reset, .back = back};
}

// Of a card's size and hidden at first. The tint tells the two outlines apart: white for the
// space, gold for the hinter.
Object& addOutline(Object& world, const char* name, Color tint) {
    Object& outline = world.addChild(name).sized(cardSize, cardSize).inactive();
    ui::image(outline, "cardalgebra/blank", tint);
    return outline;
}

/// The objects of the board, in the world.
struct BoardObjects {
    Object& laser;
    /// Shows where the other side's copy of an added card will lie.
    Object& space;
    // Bare when it is built: buildRules() adds the Board to it, just as it adds HintPositions to
    // the hints and BoardEffects to the effects.
    Object& board;
    Object& hinter;
    Object& hints;
    // Unlike the others this one lies in the HUD, on the hint banner.
    Text& hintText;
    Object& effects;
};

BoardObjects buildBoard(Object& world, Object& hud) {
    // The size is multiplied by canvasUnit because the laser lies in the world; cardSize, used for
    // the outlines, is a world length already.
    Object& laser = world.addChild("laser").sized(Vec2{1000, 1000} * canvasUnit).inactive();
    ui::image(laser, "cardalgebra/laser");
    Object& space = addOutline(world, "space", theme::white);
    Object& board = world.addChild("board");
    Object& hinter = addOutline(world, "hinter", theme::gold);
    // One layer above a lifted card, which is at hud + 1. The effects go one higher still, so
    // neither is covered by a card being carried.
    Object& hints = world.addChild("hints").onLayer(layer::hud + 2);
    return {.laser = laser,
            .space = space,
            .board = board,
            .hinter = hinter,
            .hints = hints,
            .hintText = addHintBanner(hud),
            .effects = world.addChild("effects").onLayer(layer::hud + 3)};
}

/// The game's parts, each built after those it uses.
ZididuBoxUI& buildRules(const Frame& frame, Object& rules, const BoardObjects& objects, const Cloths& cloths,
                        const Controls& controls, const Lid& lid, const ResultPanel& result, Text& warning) {
    PlayClock& clock = frame.clock;
    ZididuSound& sound = rules.add<ZididuSound>();
    // Handed on as const, so the other components can read the questions and marks but not change
    // them.
    const JsonExtractor& json = rules.add<JsonExtractor>(warning);
    // Board, effects and hints sit on objects of their own, while the remaining components share
    // the rules object.
    Board& board = objects.board.add<Board>();
    BoardEffects& effects = objects.effects.add<BoardEffects>(objects.effects, board);
    HintPositions& hints = objects.hints.add<HintPositions>(objects.hintText, board);
    OperationManager& operations =
        rules.add<OperationManager>(OperationManager::Parts{.board = board,
                                                            .effects = effects,
                                                            .hints = hints,
                                                            .sound = sound,
                                                            .m_Space = objects.space,
                                                            .m_StepsText = controls.steps,
                                                            .m_Backbutton = controls.back,
                                                            .m_ResetButton = controls.reset});
    // Movement holds a reference to the operations and so must follow them. The operations are
    // given nothing of movement, which keeps the order free of a circle.
    MovementController& movement =
        rules.add<MovementController>(MovementController::Parts{.clock = clock,
                                                                .m_Hinter = objects.hinter,
                                                                .board = board,
                                                                .effects = effects,
                                                                .hints = hints,
                                                                .operations = operations,
                                                                .sound = sound});
    // The operations do not know this handler, though it has to act on a back-step: it listens to
    // their onSteppedBack event instead. The cloths are copied with their sprite lists, but the
    // references in the copy still lead to the one table.
    QuestionHandler& questions =
        rules.add<QuestionHandler>(QuestionHandler::Parts{.clock = clock,
                                                          .board = board,
                                                          .hints = hints,
                                                          .json = json,
                                                          .movement = movement,
                                                          .operations = operations,
                                                          .sound = sound,
                                                          .lid = lid,
                                                          .cloths = cloths,
                                                          .resultCloth = result.resultCloth,
                                                          .m_QuestionNumber = controls.solved});
    // Shares the equals sign with the question handler, which shows or hides it for each layout,
    // while this component has it go as the box eats.
    QuestionEnd& questionEnd = rules.add<QuestionEnd>(QuestionEnd::Parts{.clock = clock,
                                                                         .laser = objects.laser,
                                                                         .m_EqualTo = cloths.m_EqualTo,
                                                                         .board = board,
                                                                         .effects = effects,
                                                                         .hints = hints,
                                                                         .json = json,
                                                                         .movement = movement,
                                                                         .operations = operations,
                                                                         .sound = sound});
    // Comes last because it needs both the question handler and the question end.
    return rules.add<ZididuBoxUI>(ZididuBoxUI::Parts{.clock = clock,
                                                     .m_gameStart = frame.menu->startPage(),
                                                     .lid = lid,
                                                     .result = result,
                                                     .board = board,
                                                     .json = json,
                                                     .movement = movement,
                                                     .operations = operations,
                                                     .questions = questions,
                                                     .questionEnd = questionEnd,
                                                     .sound = sound});
}

} // namespace

void buildScene(Scene& scene) {
    // An orthographic size is half the height in view, so the camera sees 1080 canvas units from
    // top to bottom. canvasY() holds only while this and the camera's height stay as they are.
    scene.camera().orthographicSize = 1080 * canvasUnit / 2;
    scene.camera().object().position.y = cameraY;
    // The frame's own win and loss pages are left out, since the game has a result sheet of its
    // own.
    const Frame frame =
        buildFrame(scene, {.tutorial = tutorialScene, .winPage = WinPage::None, .lossPage = LossPage::None});

    Object& rules = scene.world().addChild("rules");
    const Cloths cloths = buildTable(frame.stage);
    const BoardObjects objects = buildBoard(scene.world(), frame.hud);
    const Controls controls = buildControls(frame);
    const Lid lid = buildSlidePanels(frame.stage);
    const ResultPanel result = buildResultPanel(frame.stage);
    // Must be there before buildRules(), as the JsonExtractor made in it keeps a reference to this
    // text.
    Text& warning = addStartWarning(frame);
    connectStartPage(frame, buildRules(frame, rules, objects, cloths, controls, lid, result, warning));
}

} // namespace tolvan::cardalgebra
