#include "games/estimation/scene.h"

#include "games/estimation/estimation_manager.h"
#include "games/estimation/palette.h"

namespace tolvan::estimation {
namespace {

constexpr float bannerY = -165;
/// The bottom point, from the middle of the banner.
constexpr Vec2 lineFoot{-160, -490};
constexpr float lineLength = 1000;

Image& addStand(Object& banner) {
    for (const float x : {-478, 478})
        ui::image(banner.addChild("post").pivoted(anchor::top).at(x, 660), "estimation/post");
    Image& cloth = ui::image(banner.addChild("cloth").at(0, -10), "estimation/cloth", palette::white);
    ui::image(banner.addChild("beam").at(0, 630), "estimation/beam");
    return cloth;
}

EstimationBarControl& addMarker(Object& object, NumberLineView& line) {
    constexpr float parkingHeight = -70;
    EstimationBarControl& marker = object.add<EstimationBarControl>(EstimationBarControl::Parts{
        .line = line,
        .parkingHeight = parkingHeight,
        .touchClip = AudioClip("ui/tap"),
        .m_startTap = AudioClip("estimation/draw"),
        .m_onClickEndCLip = AudioClip("estimation/loose"),
    });
    object.at(0, parkingHeight).add<CanvasGroup>();
    drawMarker(object);
    return marker;
}

void addBanner(Object& banner, EstimationManager& game) {
    SumContainer& board = game.board;
    board.m_BackGround = addStand(banner);
    board.dots = banner.addChild("dots").at(372, 0).sized(70, lineLength).add<AnswerDots>();

    Object& foot = banner.addChild("foot").at(lineFoot);
    board.line = foot.addChild("line").add<NumberLineView>(lineLength);
    game.panel = addAnswerPanel(foot.addChild("reveal"), lineLength);
    game.marker = addMarker(foot.addChild("marker"), board.line);
    game.m_LockImage = addPadlock(banner.addChild("lock").at(372, -550).sized(84, 84));
}

void addTipBar(Object& stage, SumContainer& board) {
    Object& bar = stage.addChild("tip bar").at(0, -884).sized(1020, 124).inactive();
    ui::box(bar, theme::night.withAlpha(0.92f));
    ui::icon(bar.addChild("icon").anchored(anchor::left).at(64, 0).sized(72, 72), "hint", theme::gold);
    board.m_InstructionBar = bar;
    board.m_instructionText = ui::label(bar.addChild("tip").stretched({116, 24, 6, 6}), "",
                                        ui::colored(ui::maths(44), theme::white));
}

void addHud(const Frame& frame, EstimationManager& game) {
    game.timer = addTimeBar(hud::secondSlot(frame.hud, "time"));
    game.board->question = hud::addQuestion(frame.hud);
    Object& card = game.board->question->object().parent()->inactive();
    game.board->m_questionbg = card.get<Image>();

    // These speak where the question was.
    const auto announcer = [&](const char* name) -> Announcer& {
        return addAnnouncer(frame.hud->addChild(name).anchored(anchor::top).at(card.position.xy()));
    };
    game.m_AccurateText = announcer("accurate");
    game.m_BONUSText = announcer("bonus");
}

} // namespace

void drawMarker(Object& object) {
    ui::image(object.addChild("arrow").pivoted(anchor::left).at(6, 0), "estimation/arrow");
    ui::image(object.addChild("grip").at(220, 0), "estimation/grip");
}

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("estimation");
    EstimationManager& game = holder.add<EstimationManager>();
    game.frame = frame;
    game.content = holder.add<EstimationJson>();
    game.board = holder.add<SumContainer>();
    game.board->clock = frame.clock;
    game.m_onBullsEyeClip = AudioClip("estimation/bullseye");
    game.m_onNiceClip = AudioClip("game/right");
    game.m_wrongClip = AudioClip("game/wrong");

    Object& banner = frame.stage->addChild("banner").at(0, bannerY);
    addBanner(banner, game);
    addTipBar(frame.stage, game.board);
    addHud(frame, game);
    game.celebration = addCelebration(frame.stage->addChild("celebration").at(0, -60), banner);
}

} // namespace tolvan::estimation
