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
#include "games/cardalgebra/screen/zididu_sound.h"
#include "services/layers.h"

namespace tolvan::cardalgebra {
namespace {

constexpr float cameraY = 1.2f;
/// The middle of the strip above the cloths, in canvas units.
constexpr float topLine = 488;

constexpr float canvasY(float worldY) {
    return (worldY - cameraY) / canvasUnit;
}

Sprite cloth(std::string_view piece, std::string_view colour) {
    return format("cardalgebra/cloth/{}.{}", piece, colour);
}

/// All that lies under the cards.
void buildTable(Object& stage, QuestionHandler& questions) {
    Object& table = stage.addChild("table").stretched().onLayer(layer::world - 10);
    Object& shelf = table.addChild("shelf").spanning(0.5f, 480).pivoted(anchor::top).at(0, canvasY(-2.62f));
    addPlanks(shelf, anchor::top);

    const auto lay = [&](const char* name, Vec2 size, float worldY, Sprite sprite = {}) -> Image& {
        return table.addChild(name)
            .at(0, canvasY(worldY))
            .sized(size)
            .inactive()
            .add<Image>(std::move(sprite));
    };
    questions.m_Upper = lay("halves", clothSize, boardCentre.y);
    questions.m_Bottom = lay("deck_cloth", {0, 200}, deckY - 0.04f);
    questions.m_Bottom->border = Insets::all(48);
    questions.m_BackGround = lay("runner", clothSize, boardCentre.y);
    questions.slate = lay("slate", clothSize, boardCentre.y, "cardalgebra/slate");
    questions.m_EqualTo = lay("equals", {120, 100}, linearRowY, "cardalgebra/equals").object();

    for (const char* colour : {"lagoon", "plum", "sky"}) {
        questions.m_BackGroundSprites.push_back({cloth("halves", colour), cloth("deck", colour)});
        questions.m_equationSprites.push_back(cloth("runner", colour));
    }
}

/// The game fades the start page out by itself, and adds a line of its own to a refusal.
void connectStartPage(const Frame& frame, ZididuBoxUI& ui) {
    ui.m_gameStart = frame.menu->m_mainmenupage;
    ui.m_StartWarningText =
        ui::label(frame.menu->failure->addChild("warning").at(0, -154).sized(780, 56), "", ui::caption);
    frame.play->object().get<PlayButton>().hidesPage = false;
    frame.play->onClick.add(ui, &ZididuBoxUI::_StartGame);
}

Text& addCounter(Object& hud, const char* name, const char* title, float x) {
    Object& plate = hud.addChild(format("{}_plate", name)).at(x, topLine).sized(290, 92);
    ui::card(plate, theme::parchment);
    ui::label(plate.addChild("title").stretched({16, 130, 0, 8}), title, {.size = theme::smallSize});
    return ui::label(plate.addChild(name).stretched({156, 16, 0, 8}), "",
                     {.size = 52, .bold = true, .wrap = false});
}

Text& addHintBanner(Object& hud) {
    Object& banner = hud.addChild("hint_banner").at(0, topLine).sized(1270, 92).inactive();
    ui::card(banner, theme::paper);
    return ui::label(banner.addChild("hint_text").stretched({28, 28, 0, 8}), "", {.size = 42, .bold = true});
}

void buildControls(const Frame& frame, QuestionHandler& questions, OperationManager& operations) {
    Object& hud = frame.hud;
    const float y = canvasY(deckY);
    // Marks are given question by question on the result panel, and the cloths need the top corners.
    frame.score->object().setActive(false);
    frame.pause->object().anchored(anchor::centre).at(-870, y);
    questions.m_QuestionNumber = addCounter(hud, "solved", "Solved", -800);
    operations.m_StepsText = addCounter(hud, "steps", "Steps", 800);
    operations.m_ResetButton =
        ui::button(hud.addChild("reset").at(-630, y).sized(310, 130), "Reset", theme::gold, "replay");
    operations.m_Backbutton =
        ui::button(hud.addChild("back").at(700, y).sized(310, 130), "Back", theme::sky, "undo");
}

Object& addOutline(Object& world, const char* name, Color tint) {
    Object& outline = world.addChild(name).sized(cardSize, cardSize).inactive();
    ui::image(outline, "cardalgebra/blank", tint);
    return outline;
}

void buildBoard(Object& world, Object& rules, Object& hud) {
    Object& laser = world.addChild("laser").sized(Vec2{1000, 1000} * canvasUnit).inactive();
    ui::image(laser, "cardalgebra/laser");
    rules.add<QuestionEnd>(laser);
    rules.get<OperationManager>().m_Space = addOutline(world, "space", theme::white);
    world.addChild("board").add<Board>();
    rules.add<MovementController>(addOutline(world, "hinter", theme::gold));
    world.addChild("hints").onLayer(layer::hud + 2).add<HintPositions>(addHintBanner(hud));
    Object& effects = world.addChild("effects").onLayer(layer::hud + 3);
    effects.add<BoardEffects>(effects);
}

} // namespace

void buildScene(Scene& scene) {
    scene.camera().orthographicSize = 1080 * canvasUnit / 2;
    scene.camera().object().position.y = cameraY;
    const Frame frame =
        buildFrame(scene, {.tutorial = tutorialScene, .winPage = WinPage::None, .lossPage = LossPage::None});

    Object& rules = scene.world().addChild("rules");
    rules.add<ZididuSound>();
    rules.add<JsonExtractor>();
    QuestionHandler& questions = rules.add<QuestionHandler>();
    OperationManager& operations = rules.add<OperationManager>();
    ZididuBoxUI& ui = rules.add<ZididuBoxUI>();

    buildTable(frame.stage, questions);
    buildBoard(scene.world(), rules, frame.hud);
    buildControls(frame, questions, operations);
    buildSlidePanels(frame.stage, ui);
    buildResultPanel(frame.stage, ui);
    connectStartPage(frame, ui);
}

} // namespace tolvan::cardalgebra
