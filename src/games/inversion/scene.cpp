#include "games/inversion/scene.h"

#include "engine/physics/collider.h"
#include "games/inversion/bow.h"
#include "games/inversion/effects.h"
#include "games/inversion/inversion_game_controller.h"

namespace tolvan::inversion {
namespace {

/// From the top of the screen down to the thorny vine, and to the tips of its thorns.
constexpr float vineDepth = hud::height - 10;
constexpr float tipsDepth = vineDepth + 100;
/// Balloons start out of sight, this far below the screen.
constexpr float launchDepth = 125;

/// Keeps the balloons within the width that every screen shows.
Object& addWall(Object& stage, float side) {
    constexpr float thickness = 300;
    Object& wall = stage.addChild("wall").at(side * (530 + thickness / 2), 0).sized(thickness, 6000);
    wall.add<BoxCollider>().friction = 0;
    return wall;
}

void addSky(Object& stage, InversionGameController& game) {
    game.release->BalloonContainer = stage.addChild("sky").stretched({0, 0, tipsDepth, -launchDepth});
    addWall(stage, -1).tag = edgeTag;
    addWall(stage, 1);

    Object& thorns = stage.addChild("thorns").spanning(1, 120).pivoted(anchor::top).at(0, -vineDepth);
    thorns.add<Image>("inversion/thorns").fit = Image::Fit::Tile;
    Object& line = stage.addChild("game-over line").spanning(1, tipsDepth).pivoted(anchor::top);
    line.add<BoxCollider>().isTrigger = true;
    game.gameOverLine = line.add<CheckGameOver>(game.release);
    game.powers->SnowEffect = buildSnow(stage, -vineDepth);
    game.powers->thawCountdown = addThawCountdown(game.powers->SnowEffect, -vineDepth);
}

void addCounter(Object& slot, InversionGameController& game) {
    Object& pill = slot.addChild("pill").at(60, 0).sized(330, 88);
    ui::box(pill, theme::night.withAlpha(0.8f), 44);
    ui::image(pill.addChild("green").at(-104, 0).sized(76, 76).turned(-12), "inversion/green_balloon");
    ui::image(pill.addChild("blue").at(-150, 4).sized(84, 84).turned(12), "inversion/blue_balloon");
    constexpr TextStyle digits{.size = 54, .color = theme::white, .bold = true, .wrap = false};
    game.AttemptBalloonCount =
        ui::label(pill.addChild("popped").at(-12, 0).sized(90, 80), "0", ui::aligned(digits, Align::Right));
    game.Totalballoon = ui::label(pill.addChild("total").at(95, 0).sized(116, 80), "",
                                  ui::aligned(ui::colored(digits, theme::lilac), Align::Left));
}

void addHud(Object& hud, InversionGameController& game) {
    addCounter(hud::firstSlot(hud, "counter"), game);
    game.progress = hud::secondSlot(hud, "progress").add<ProgressDots>();
    game.txtQuestion = hud::addQuestion(hud);
    game.m_txtConcistencyBONUS = addAnnouncer(hud.addChild("bonus").at(0, 160));
    game.selection->padlock = addPadlock(hud.addChild("lock").anchored(anchor::bottomLeft).at(100, 110));
}

void addSounds(InversionGameController& game) {
    game._rightClip = AudioClip("inversion/pair");
    game.m_wrongClip = AudioClip("inversion/swell");
    game.m_GameCompleteClip = AudioClip("game/complete");
    game.escapeClip = AudioClip("inversion/escape");
    game.selection->m_initiatlTap = AudioClip("inversion/select");
    game.powers->shrinkClip = AudioClip("inversion/shrink");
    game.powers->snowClip = AudioClip("inversion/snow");
    game.powers->blastClip = AudioClip("inversion/blast");
    game.powers->bowClip = AudioClip("inversion/bow");
    game.powers->piercedClip = AudioClip("game/pop");
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("inversion");
    holder.add<ExtractJsonScriptInversion>();
    InversionGameController& game = holder.add<InversionGameController>();
    game.frame = frame;
    game.GameOverScreen = frame.winPage;
    game.TryAgainPage = frame.lossPage;
    game.AttemptScore = frame.score;
    game.release = holder.add<BalloonRelease>();
    game.selection = holder.add<BalloonSelectionController>();
    game.powers = holder.add<PowerBalloonController>();
    game.selection->release = game.release;
    game.selection->clock = frame.clock;
    game.powers->release = game.release;
    game.powers->clock = frame.clock;

    addSky(frame.stage, game);
    addHud(frame.hud, game);
    addSounds(game);
}

} // namespace tolvan::inversion
