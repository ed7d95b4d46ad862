/*
 * Puts the balloon game's objects into the scene and wires its controllers together. The frame
 * comes first, because the sky is built in its stage and the counters in its heads-up display. Sky
 * and Hud carry references from the two helpers to buildScene, which passes them on through each
 * controller's Parts. The controllers are added in order of need, so each is given only objects
 * and components that exist by then.
 */
#include "games/inversion/scene.h"

#include "engine/physics/collider.h"
#include "games/inversion/bow.h"
#include "games/inversion/effects.h"
#include "games/inversion/inversion_game_controller.h"

namespace tolvan::inversion {
namespace {

/// From the top of the screen down to the thorny vine, and to the tips of its thorns.
constexpr float vineDepth = hud::height - 10;
// Both depths are positive distances downwards, so code that places something at one of them
// negates it.
constexpr float tipsDepth = vineDepth + 100;
/// Balloons start out of sight, this far below the screen.
constexpr float launchDepth = 125;

/// Keeps the balloons within the width that every screen shows.
Object& addWall(Object& stage, float side) {
    // Half the thickness is added to the distance, so the inner face stays at 530 whatever the
    // thickness. For side -1 the centre is at -(530 + 150) = -680 and the face at -530.
    constexpr float thickness = 300;
    Object& wall = stage.addChild("wall").at(side * (530 + thickness / 2), 0).sized(thickness, 6000);
    // Without friction a balloon that is pressed against the wall slides up along it instead of
    // being held back.
    wall.add<BoxCollider>().friction = 0;
    return wall;
}

// The references point to children of the stage, so a Sky must not outlive it.
struct Sky {
    /// Where the balloons rise.
    Object& balloons;
    /// Its box trigger is where a balloon escapes.
    Object& gameOverLine;
    Object& snow;
    Text& thawCountdown;
};

Sky addSky(Object& stage) {
    // The top inset ends the area at the tips of the thorns. The bottom one is negative, so the
    // area reaches 125 units past the stage's lower edge, where the balloons start.
    Object& balloons = stage.addChild("sky").stretched({0, 0, tipsDepth, -launchDepth});
    addWall(stage, -1).tag = edgeTag;
    addWall(stage, 1);

    Object& thorns = stage.addChild("thorns").spanning(1, 120).pivoted(anchor::top).at(0, -vineDepth);
    thorns.add<Image>("inversion/thorns").fit = Image::Fit::Tile;
    // The box hangs from the top and is as tall as the tips are deep, so a rising balloon enters
    // it from below just as it reaches the tips.
    Object& line = stage.addChild("game-over line").spanning(1, tipsDepth).pivoted(anchor::top);
    line.add<BoxCollider>().isTrigger = true;
    Object& snow = buildSnow(stage, -vineDepth);
    return {.balloons = balloons,
            .gameOverLine = line,
            .snow = snow,
            .thawCountdown = addThawCountdown(snow, -vineDepth)};
}

struct Hud {
    Text& popped;
    Text& total;
    ProgressDots& progress;
    Text& question;
    Announcer& bonus;
    Object& padlock;
};

Hud addHud(Object& hud) {
    Object& pill = hud::firstSlot(hud, "counter").addChild("pill").at(60, 0).sized(330, 88);
    ui::box(pill, theme::night.withAlpha(0.8f), 44);
    ui::image(pill.addChild("green").at(-104, 0).sized(76, 76).turned(-12), "inversion/green_balloon");
    // The blue balloon's left edge is at -150 - 42 = -192 before the turn, while the pill ends at
    // -165, so it hangs over the end by design of these numbers.
    ui::image(pill.addChild("blue").at(-150, 4).sized(84, 84).turned(12), "inversion/blue_balloon");
    constexpr TextStyle digits{.size = 54, .color = theme::white, .bold = true, .wrap = false};
    // The two numbers grow away from each other: this one ends at -12 + 45 = 33 and the total
    // starts at 95 - 58 = 37, so the gap stays the same however many digits they have.
    Text& popped =
        ui::label(pill.addChild("popped").at(-12, 0).sized(90, 80), "0", ui::aligned(digits, Align::Right));
    Text& total = ui::label(pill.addChild("total").at(95, 0).sized(116, 80), "",
                            ui::aligned(ui::colored(digits, theme::lilac), Align::Left));

    ProgressDots& progress = hud::secondSlot(hud, "progress").add<ProgressDots>();
    Text& question = hud::addQuestion(hud);
    Announcer& bonus = addAnnouncer(hud.addChild("bonus").at(0, 160));
    return {.popped = popped,
            .total = total,
            .progress = progress,
            .question = question,
            .bonus = bonus,
            .padlock = addPadlock(hud.addChild("lock").anchored(anchor::bottomLeft).at(100, 110))};
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("inversion");
    const ExtractJsonScriptInversion& content = holder.add<ExtractJsonScriptInversion>();
    const Sky sky = addSky(frame.stage);
    const Hud hud = addHud(frame.hud);

    BalloonRelease& release = holder.add<BalloonRelease>(
        BalloonRelease::Parts{.JsonObject = content, .BalloonContainer = sky.balloons});
    // This component sits on the line itself, next to the trigger, and not on the holder like the
    // others.
    CheckGameOver& gameOverLine = sky.gameOverLine.add<CheckGameOver>(release);
    BalloonSelectionController& selection = holder.add<BalloonSelectionController>(
        BalloonSelectionController::Parts{.release = release, .clock = frame.clock, .padlock = hud.padlock});
    PowerBalloonController& powers =
        holder.add<PowerBalloonController>(PowerBalloonController::Parts{.release = release,
                                                                         .clock = frame.clock,
                                                                         .SnowEffect = sky.snow,
                                                                         .thawCountdown = sky.thawCountdown});
    // Added last, because it refers to the content and to all four components made above.
    holder.add<InversionGameController>(InversionGameController::Parts{
        .frame = frame,
        .JsonObject = content,
        .release = release,
        .selection = selection,
        .powers = powers,
        .gameOverLine = gameOverLine,
        .SnowEffect = sky.snow,
        .txtQuestion = hud.question,
        .AttemptBalloonCount = hud.popped,
        .Totalballoon = hud.total,
        .progress = hud.progress,
        .m_txtConcistencyBONUS = hud.bonus,
    });
}

} // namespace tolvan::inversion
