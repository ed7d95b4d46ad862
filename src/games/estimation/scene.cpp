/*
 * Builds the estimation scene and wires its components together by reference. The banner, tip bar
 * and question display are made first, each by a helper that returns references to what later
 * steps need. The board then receives the parts it recolours, and the manager comes last because
 * it takes the board, the marker and nearly everything else. The objects belong to the scene tree,
 * so the small structs here only carry references and can go when buildScene returns.
 */
#include "games/estimation/scene.h"

#include "games/estimation/estimation_manager.h"
#include "games/estimation/palette.h"

namespace tolvan::estimation {
namespace {

constexpr float bannerY = -165;
/// The bottom point, from the middle of the banner.
constexpr Vec2 lineFoot{-160, -490};
// Shared by the line, the dots and the answer panel, so that they keep the same height. From the
// foot at -490 the top point comes to 510 on the banner, which is 345 on the stage with the banner
// at -165.
constexpr float lineLength = 1000;

// Returns only the cloth, the one part of the stand that is recoloured during play. The posts are
// pivoted at their tops, so they hang down from 660.
Image& addStand(Object& banner) {
    for (const float x : {-478, 478})
        ui::image(banner.addChild("post").pivoted(anchor::top).at(x, 660), "estimation/post");
    Image& cloth = ui::image(banner.addChild("cloth").at(0, -10), "estimation/cloth", palette::white);
    ui::image(banner.addChild("beam").at(0, 630), "estimation/beam");
    return cloth;
}

// The marker's object has the same parent as the line and the line sits at that parent's origin,
// so a height means the same to both.
EstimationBarControl& addMarker(Object& object, NumberLineView& line) {
    // Below the bottom point, which is at 0, so a parked marker points at no value. The control
    // gets the same number that places the object, and the two must agree.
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

struct Banner {
    Image& cloth;
    AnswerDots& dots;
    NumberLineView& line;
    AnswerPanel& panel;
    EstimationBarControl& marker;
    Object& lock;
};

// The line, the reveal panel and the marker all hang from one foot object. Moving lineFoot moves
// the three together, and their heights stay comparable without conversion. The dots and the
// padlock are placed on the banner itself, in a column at 372.
Banner addBanner(Object& banner) {
    Image& cloth = addStand(banner);
    AnswerDots& dots = banner.addChild("dots").at(372, 0).sized(70, lineLength).add<AnswerDots>();

    Object& foot = banner.addChild("foot").at(lineFoot);
    NumberLineView& line = foot.addChild("line").add<NumberLineView>(lineLength);
    AnswerPanel& panel = addAnswerPanel(foot.addChild("reveal"), lineLength);
    EstimationBarControl& marker = addMarker(foot.addChild("marker"), line);
    Object& lock = addPadlock(banner.addChild("lock").at(372, -550).sized(84, 84));
    return {cloth, dots, line, panel, marker, lock};
}

struct TipBar {
    Object& bar;
    Text& tip;
};

// The bar starts inactive with an empty tip. SumContainer switches it on from its own update,
// which is why that component lives on another object than the bar.
TipBar addTipBar(Object& stage) {
    Object& bar = stage.addChild("tip bar").at(0, -884).sized(1020, 124).inactive();
    ui::box(bar, theme::night.withAlpha(0.92f));
    ui::icon(bar.addChild("icon").anchored(anchor::left).at(64, 0).sized(72, 72), "hint", theme::gold);
    Text& tip = ui::label(bar.addChild("tip").stretched({116, 24, 6, 6}), "",
                          ui::colored(ui::maths(44), theme::white));
    return {bar, tip};
}

struct Hud {
    TimeBar timer;
    Text& question;
    Image& card;
    Announcer &accurate, &bonus;
};

Hud addHud(const Frame& frame) {
    const TimeBar timer = addTimeBar(hud::secondSlot(frame.hud, "time"));
    Text& question = hud::addQuestion(frame.hud);
    // The card is the question's parent object, so hiding it hides the question too. It stays
    // hidden until SumContainer sets up a section.
    Object& card = question.object().parent()->inactive();

    // These speak where the question was.
    const auto announcer = [&](const char* name) -> Announcer& {
        // The card's position is read once, when the announcer is made; moving the card later
        // would not take the announcers along.
        return addAnnouncer(frame.hud->addChild(name).anchored(anchor::top).at(card.position.xy()));
    };
    Announcer& accurate = announcer("accurate");
    return {timer, question, card.get<Image>(), accurate, announcer("bonus")};
}

} // namespace

// Adds pictures only, with no control or collider, so that any object can be given the marker's
// looks. The arrow is pivoted on its left edge, 6 to the right of the origin, and the grip is
// centred further right at 220.
void drawMarker(Object& object) {
    ui::image(object.addChild("arrow").pivoted(anchor::left).at(6, 0), "estimation/arrow");
    ui::image(object.addChild("grip").at(220, 0), "estimation/grip");
}

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    // Holds the components that have no picture of their own: the content, the board and the
    // manager. They stay active whatever happens to the banner or the tip bar.
    Object& holder = scene.world().addChild("estimation");
    EstimationJson& content = holder.add<EstimationJson>();

    Object& banner = frame.stage->addChild("banner").at(0, bannerY);
    const Banner parts = addBanner(banner);
    const TipBar tip = addTipBar(frame.stage);
    const Hud hud = addHud(frame);
    Celebration& celebration = addCelebration(frame.stage->addChild("celebration").at(0, -60), banner);

    // The board must exist before the manager, which takes a reference to it.
    SumContainer& board = holder.add<SumContainer>(SumContainer::Parts{
        .line = parts.line,
        .dots = parts.dots,
        .m_BackGround = parts.cloth,
        .question = hud.question,
        .m_questionbg = hud.card,
        .m_instructionText = tip.tip,
        .m_InstructionBar = tip.bar,
        .clock = frame.clock,
    });
    holder.add<EstimationManager>(EstimationManager::Parts{
        .frame = frame,
        .content = content,
        .board = board,
        .marker = parts.marker,
        .panel = parts.panel,
        .celebration = celebration,
        .timer = hud.timer,
        .m_AccurateText = hud.accurate,
        .m_BONUSText = hud.bonus,
        .m_LockImage = parts.lock,
        .m_onBullsEyeClip = AudioClip("estimation/bullseye"),
        .m_onNiceClip = AudioClip("game/right"),
        .m_wrongClip = AudioClip("game/wrong"),
    });
}

} // namespace tolvan::estimation
