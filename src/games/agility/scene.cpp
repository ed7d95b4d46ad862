/*
 * Assembles the whole level and wires its parts together. The world holds what moves and collides,
 * namely the plane, the barriers and the launch pad, while the canvas holds the landscape, the
 * quiz and the pages; `unit` and `onCanvas` translate between the two. The helpers build the
 * parts, mostly inactive, and `buildScene` then creates the rules with references to them. Play
 * wakes the pad and the plane, and the launch brings in the quiz. The shared state is created
 * early because the backdrop, the plane, the score and the rules all refer to it.
 */
#include "games/agility/scene.h"

#include "engine/physics/rigidbody.h"
#include "frame/effects/ui_effector.h"
#include "frame/end/end_pages.h"
#include "frame/level/menu_controller.h"
#include "games/agility/agility_score_tracker.h"
#include "games/agility/animation_checker.h"
#include "games/agility/answare_varifier.h"
#include "games/agility/launch_animation.h"
#include "services/layers.h"

namespace tolvan::agility {
namespace {

/// A close view, raised in flight, keeps the whole fall between the question and the answers.
constexpr float cameraSize = 4;
// The launch raises the camera to this height, and `onCanvas` counts on it being there.
constexpr float cameraHeight = 0.85f;
/// Canvas units in a world unit.
constexpr float unit = 960 / cameraSize;

constexpr float planeScale = 1.25f;
// The size in the world, after `planeScale` has been applied.
constexpr Vec2 planeSize{1.25f, 1};
constexpr float padHeight = -1.3f;
constexpr float stopHeight = -4.3f;

/// Where a height of the world is on the canvas during the flight.
constexpr float onCanvas(float height) {
    // The camera's height falls on the canvas centre, and a world unit is 240 canvas units: a
    // height of -1.15 becomes -2 * 240 = -480.
    return (height - cameraHeight) * unit;
}

Collider& addBarrier(Object& world, const std::string& tag, float top) {
    constexpr Vec2 size{20, 1};
    // `top` is the upper edge, so the centre lies half the barrier's height below it.
    Object& barrier = world.addChild(tag).at(0, top - size.y / 2);
    barrier.tag = tag;
    return barrier.add<BoxCollider>(size);
}

float bottomHeight(const Object& airplane) {
    // Follows the plane's centre from its top limit down the whole fall, then goes half its height
    // further, so that the barrier meets the lower edge of the plane and not its middle.
    return AiroPlaneMovementHandler::topLimit() - AiroPlaneMovementHandler::fallDistance(airplane) -
           planeSize.y / 2;
}

struct Plane {
    AiroPlaneMovementHandler& handler;
    PlaneFigure& figure;
};

Plane addPlane(Object& world, Backdrop& backdrop, AgilityGlobleVariables& state) {
    // Stays inactive until Play is pressed.
    Object& object = world.addChild("airplane").at(0, padHeight).scaled(planeScale).inactive();
    object.add<Rigidbody2D>(Rigidbody2D::Kinematic);
    // The object's scale enlarges the collider as well, so it is divided out here: 1 x 0.8 becomes
    // 1.25 x 1 in the world.
    object.add<BoxCollider>(planeSize / planeScale);
    Collider& bottom = addBarrier(world, "bottomBarrer", bottomHeight(object));
    addBarrier(world, "stopbariar", stopHeight);
    // Before its figure, which follows where the plane has got to in the same frame.
    AiroPlaneMovementHandler& plane = object.add<AiroPlaneMovementHandler>(
        AiroPlaneMovementHandler::Parts{.state = state,
                                        .backdrop = backdrop,
                                        .bottomCollider = bottom,
                                        .offsetSpeedMultiplier = 4,
                                        .frequency = 0.35f,
                                        .m_SpeedAfterRightClick = 1.9f,
                                        .m_SpeedAfterWrongClick = -2.6f,
                                        .m_SpeedOfGoingUpFromDown = 5.5f});
    PlaneFigure& figure =
        buildPlaneFigure(object.addChild("figure").scaled(1 / (unit * planeScale)), plane, backdrop.sky());
    return {plane, figure};
}

struct LaunchPad {
    Object& pad;
    std::vector<Ref<Object>> smoke;
};

LaunchPad addLaunchPad(Object& world) {
    Object& pad = world.addChild("launch pad").at(0, padHeight).scaled(1 / unit).inactive();
    // One layer below the world's own, on which the parked plane and the landing zone are placed.
    addPad(pad).onLayer(layer::world - 1);
    LaunchPad launchPad{pad, {}};
    for (const Vec2 place : {Vec2{-230, -120}, {230, -120}, {-120, -150}, {120, -150}, {0, -170}}) {
        // Starts at nothing; `LaunchAnimation::update` makes it grow. As a child of the pad it
        // sinks and disappears with it.
        Object& puff = pad.addChild("smoke").at(place).sized(220, 320).scaled(0);
        puff.add<Image>("ui/puff");
        launchPad.smoke.push_back(puff);
    }
    return launchPad;
}

struct LandingZone {
    /// The plane after the landing, which stays in the landscape.
    Object& parked;
    /// Filled once the rules are built.
    Object& zone;
};

LandingZone addLandingZone(Object& scenery) {
    // Gives both objects the same place, scale and layer, so that the parked plane fits the zone
    // it stands in.
    const auto place = [](Object& object) -> Object& {
        return object.at(0, -170).scaled(0.8f).onLayer(layer::world).inactive();
    };
    // Hangs beside the scenery, not in it, so switching the scenery off does not hide the parked
    // plane.
    Object& parked = place(scenery.parent()->addChild("parked"));
    addPad(parked);
    ui::image(parked.addChild("plane"), "agility/plane");
    // The pilot has climbed out.
    ui::box(parked.addChild("empty cockpit").at(0, 22).sized(72, 72), theme::sky);
    return {parked, place(scenery.addChild("landing zone"))};
}

/// The bottom barrier as the child sees it. It reaches down to the edge of any screen.
void addStorm(Object& quiz, float top) {
    // The picture starts 40 units above the barrier, so the plane dips into the cloud before it
    // touches the collider.
    Object& storm = quiz.addChild("storm").pivoted(anchor::top).at(0, top + 40);
    // Hangs from the lower edge of the storm picture and overlaps it by 4 units, which leaves no
    // seam.
    ui::box(storm.addChild("depths").anchored(anchor::bottom).pivoted(anchor::top).at(0, 4).sized(1440, 500),
            Color::hex(0x362E63), 0);
    ui::image(storm, "agility/storm");
}

Text& addBestScore(Object& hud) {
    Object& pill = hud.addChild("best").anchored(anchor::topRight).at(-150, -184).sized(240, 64);
    ui::box(pill, theme::night.withAlpha(0.8f), 32);
    ui::icon(pill.addChild("trophy").anchored(anchor::left).at(42, 0).sized(44, 44), "trophy", theme::gold);
    return ui::label(pill.addChild("high score").stretched({80, 20, 0, 0}), "",
                     {.size = theme::smallSize, .color = theme::white, .bold = true, .wrap = false});
}

/// Everything that the launch brings into view.
struct Quiz {
    Object& screen;
    ProgressLineSpawner& ladder;
    Text& question;
    OptionButtons& options;
};

Quiz addQuiz(Object& stage, const Object& airplane) {
    // Shown by `LaunchAnimation::launch` when the flight starts.
    Object& quiz = stage.addChild("quiz").stretched().inactive();
    quiz.add<CanvasGroup>();
    quiz.add<Fader>();
    // Takes the same height as the bottom barrier, so that the picture and the collider agree once
    // the camera has risen.
    addStorm(quiz, onCanvas(bottomHeight(airplane)));
    ProgressLineSpawner& ladder =
        buildLadder(quiz.addChild("ladder").anchored(anchor::left).at(62, -20).sized(44, 860));
    Text& question = hud::addQuestion(quiz);
    question.setStyle(ui::maths(64));
    Object& options = quiz.addChild("options").anchored({0.5f, 0.25f}).at(0, -304).sized(1020, 300);
    // `OptionButtons::fadeTo` looks for this group on its own object.
    options.add<CanvasGroup>();
    return {quiz, ladder, question, options.add<OptionButtons>()};
}

struct Hud {
    HealthHandler& hearts;
    Text& highScore;
};

Hud addHud(const Frame& frame, const AgilityGlobleVariables& state) {
    Object& bar = hud::firstSlot(frame.hud, "hearts");
    // `HealthHandler` fetches its `Hearts` from the object it sits on, so both go on the same bar.
    bar.add<Hearts>();
    HealthHandler& hearts = bar.add<HealthHandler>(AudioClip("game/life_lost"));
    Text& highScore = addBestScore(frame.hud);
    // Sits on the score's text object and gets the state to read from; it takes the state as
    // const.
    frame.score->text().object().add<AgilityScoreTracker>(state);
    return {hearts, highScore};
}

} // namespace

void buildScene(Scene& scene) {
    scene.camera().orthographicSize = cameraSize;
    scene.canvas().get<Canvas>().cover();
    const Frame frame = buildFrame(scene, {.instructions = instructions(), .recordsAsItPlays = true});

    // Carries the shared state and, further down, the loader, the manager and the verifier.
    Object& holder = scene.world().addChild("agility");
    AgilityGlobleVariables& state = holder.add<AgilityGlobleVariables>(*frame.clock);

    Object& scenery = scene.canvas().addChild("flight").stretched().onLayer(layer::background).inactive();
    Backdrop& backdrop =
        buildBackdrop(scenery.addChild("backdrop").stretched(), frame.background->get<Image>(), state);
    const LandingZone landing = addLandingZone(scenery);
    // Needs the backdrop, whose sky sets the pace of the plane's trails, and must itself come
    // before the quiz, which measures the storm's height from the plane.
    const Plane plane = addPlane(scene.world(), backdrop, state);
    const LaunchPad launchPad = addLaunchPad(scene.world());
    const Hud hud = addHud(frame, state);
    const Quiz quiz = addQuiz(frame.stage, plane.handler.object());
    Announcer& speedy = addAnnouncer(frame.hud->addChild("speedy").at(0, -450));
    Object& gameOverPage = buildGameFailedPage(scene.canvas());

    // The rules come after their parts: the loader, the manager that holds it, and the verifier that calls
    // both. The loader and the hearts tell the manager what happens through their events. Play reaches the
    // loader, which may open the introduction's first hint, before the launch's script below.
    AgilityQuestionLoader& loader = holder.add<AgilityQuestionLoader>(AgilityQuestionLoader::Parts{
        .state = state,
        .hh = hud.hearts,
        .m_Plane = plane.handler,
        .ladder = quiz.ladder,
        .buttonGroup = quiz.options,
        .questionText = quiz.question,
        .uiHighScore = hud.highScore,
        .playButton = frame.play,
        .m_background = scenery,
    });
    // Lets the frame's menu ask for the next question without knowing the loader's type.
    frame.menu->QL = [&loader] { loader.loadNewQuestion(); };
    AgilityGameManager& game = holder.add<AgilityGameManager>(AgilityGameManager::Parts{
        .state = state,
        .attempts = frame.attempts,
        .QL = loader,
        .apmHandler = plane.handler,
        .hearts = hud.hearts,
        .btnGroup = quiz.options,
        .backdrop = backdrop,
        .speedyText = speedy,
        .gamePlayPanel = frame.inGame->object(),
        .GamePlayScreen = quiz.screen,
        .tryAgainPanel = frame.lossPage,
        .gameEndPanel = gameOverPage,
        .LZ = landing.zone,
    });
    holder.add<AnswareVarifier>(AnswareVarifier::Parts{
        .state = state,
        .game = game,
        .attempts = frame.attempts,
        .ql = loader,
        .planeHandler = plane.handler,
        .hHandler = hud.hearts,
        .spawner = quiz.ladder,
        .btnGroup = quiz.options,
        .speedyText = speedy,
    });
    // The zone was placed empty with the scenery, because its contents need the manager, which
    // exists only now.
    buildLandingZone(landing.zone, {.game = game, .EndGame = frame.winPage, .plane = landing.parked});
    // Goes on the pad itself, so the object that `launch` sinks and finally switches off is the
    // pad with its smoke.
    launchPad.pad.add<LaunchAnimation>(LaunchAnimation::Parts{
        .state = state,
        .airplane = plane.handler,
        .figure = plane.figure,
        .backdrop = backdrop,
        .GamePlayScreen = quiz.screen,
        .smokeImages = launchPad.smoke,
        .cameraHeight = cameraHeight,
    });
    // Sits on the Play button's own object, because `onCreate` looks for the `Button` there.
    frame.play->object().add<PlayButtonScript>(PlayButtonScript::Parts{
        .game = game, .launchPad = launchPad.pad, .airplane = plane.handler.object()});
}

} // namespace tolvan::agility
