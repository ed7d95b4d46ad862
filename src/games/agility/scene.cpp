#include "games/agility/scene.h"

#include "engine/physics/rigidbody.h"
#include "frame/effects/ui_effector.h"
#include "frame/end/end_pages.h"
#include "frame/level/menu_controller.h"
#include "games/agility/agility_game_manager.h"
#include "games/agility/agility_globle_variables.h"
#include "games/agility/agility_question_loader.h"
#include "games/agility/agility_score_tracker.h"
#include "games/agility/animation_checker.h"
#include "games/agility/launch_animation.h"
#include "services/layers.h"

namespace tolvan::agility {
namespace {

/// A close view, raised in flight, keeps the whole fall between the question and the answers.
constexpr float cameraSize = 4;
constexpr float cameraHeight = 0.85f;
/// Canvas units in a world unit.
constexpr float unit = 960 / cameraSize;

constexpr float planeScale = 1.25f;
constexpr Vec2 planeSize{1.25f, 1};
constexpr float padHeight = -1.3f;
constexpr float stopHeight = -4.3f;

/// Where a height of the world is on the canvas during the flight.
constexpr float onCanvas(float height) {
    return (height - cameraHeight) * unit;
}

Collider& addBarrier(Object& world, const std::string& tag, float top) {
    constexpr Vec2 size{20, 1};
    Object& barrier = world.addChild(tag).at(0, top - size.y / 2);
    barrier.tag = tag;
    return barrier.add<BoxCollider>(size);
}

float bottomHeight(const AiroPlaneMovementHandler& plane) {
    return plane.topLimit() - plane.fallDistance() - planeSize.y / 2;
}

AiroPlaneMovementHandler& addPlane(Object& world, Backdrop& backdrop) {
    Object& object = world.addChild("airplane").at(0, padHeight).scaled(planeScale).inactive();
    object.add<Rigidbody2D>(Rigidbody2D::Kinematic);
    object.add<BoxCollider>(planeSize / planeScale);
    AiroPlaneMovementHandler& plane = object.add<AiroPlaneMovementHandler>();
    plane.figure = buildPlaneFigure(object.addChild("figure").scaled(1 / (unit * planeScale)));
    plane.figure->sky = backdrop.sky;
    plane.backdrop = backdrop;
    plane.bottomCollider = addBarrier(world, "bottomBarrer", bottomHeight(plane));
    addBarrier(world, "stopbariar", stopHeight);
    plane.offsetSpeedMultiplier = 4;
    plane.frequency = 0.35f;
    plane.m_SpeedAfterRightClick = 1.9f;
    plane.m_SpeedAfterWrongClick = -2.6f;
    plane.m_SpeedOfGoingUpFromDown = 5.5f;
    return plane;
}

void addLaunchPad(Object& world, Button& play, AiroPlaneMovementHandler& plane) {
    Object& pad = world.addChild("launch pad").at(0, padHeight).scaled(1 / unit).inactive();
    addPad(pad).onLayer(layer::world - 1);
    LaunchAnimation& launch = pad.add<LaunchAnimation>();
    launch.airplane = plane;
    launch.cameraHeight = cameraHeight;
    for (const Vec2 place : {Vec2{-230, -120}, {230, -120}, {-120, -150}, {120, -150}, {0, -170}}) {
        Object& puff = pad.addChild("smoke").at(place).sized(220, 320).scaled(0);
        puff.add<Image>("ui/puff");
        launch.smokeImages.push_back(puff);
    }
    PlayButtonScript& script = play.object().add<PlayButtonScript>();
    script.launchPad = pad;
    script.airplane = plane.object();
}

Object& addLandingZone(Object& scenery, Object& winPage) {
    const auto place = [](Object& object) -> Object& {
        return object.at(0, -170).scaled(0.8f).onLayer(layer::world).inactive();
    };
    Object& parked = place(scenery.parent()->addChild("parked"));
    addPad(parked);
    ui::image(parked.addChild("plane"), "agility/plane");
    // The pilot has climbed out.
    ui::box(parked.addChild("empty cockpit").at(0, 22).sized(72, 72), theme::sky);
    AnimationChecker& landing = buildLandingZone(place(scenery.addChild("landing zone")));
    landing.plane = parked;
    landing.EndGame = winPage;
    return landing.object();
}

/// The bottom barrier as the child sees it. It reaches down to the edge of any screen.
void addStorm(Object& quiz, float top) {
    Object& storm = quiz.addChild("storm").pivoted(anchor::top).at(0, top + 40);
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
Object& addQuiz(Object& stage, AgilityQuestionLoader& loader) {
    Object& quiz = stage.addChild("quiz").stretched().inactive();
    quiz.add<CanvasGroup>();
    quiz.add<Fader>();
    addStorm(quiz, onCanvas(bottomHeight(loader.m_Plane)));
    loader.ladder = buildLadder(quiz.addChild("ladder").anchored(anchor::left).at(62, -20).sized(44, 860));
    loader.questionText = hud::addQuestion(quiz);
    loader.questionText->setStyle(ui::maths(64));
    Object& options = quiz.addChild("options").anchored({0.5f, 0.25f}).at(0, -304).sized(1020, 300);
    options.add<CanvasGroup>();
    loader.buttonGroup = options.add<OptionButtons>();
    return quiz;
}

void addHud(const Frame& frame, AgilityQuestionLoader& loader) {
    Object& bar = hud::firstSlot(frame.hud, "hearts");
    bar.add<Hearts>();
    loader.hh = bar.add<HealthHandler>();
    loader.hh->lossClip = AudioClip("game/life_lost");
    loader.uiHighScore = addBestScore(frame.hud);
    frame.score->text->object().add<AgilityScoreTracker>();
}

void connect(AnswareVarifier& verifier, AgilityGameManager& game, AgilityQuestionLoader& loader) {
    loader.af = verifier;
    verifier.ql = game.QL = loader;
    verifier.planeHandler = game.apmHandler = loader.m_Plane;
    verifier.hHandler = game.hearts = loader.hh;
    verifier.speedyText = game.speedyText;
    verifier.spawner = loader.ladder;
    verifier.btnGroup = game.btnGroup = loader.buttonGroup;
}

} // namespace

void buildScene(Scene& scene) {
    scene.camera().orthographicSize = cameraSize;
    scene.canvas().get<Canvas>().cover();
    const Frame frame = buildFrame(scene, {.instructions = instructions(), .recordsAsItPlays = true});

    Object& holder = scene.world().addChild("agility");
    holder.add<AgilityGlobleVariables>();
    AgilityGameManager& game = holder.add<AgilityGameManager>();
    game.clock = frame.clock;
    AgilityQuestionLoader& loader = holder.add<AgilityQuestionLoader>();
    frame.menu->QL = [&loader] { loader.loadNewQuestion(); };

    Object& scenery = scene.canvas().addChild("flight").stretched().onLayer(layer::background).inactive();
    game.backdrop = buildBackdrop(scenery.addChild("backdrop").stretched(), frame.background->get<Image>());
    game.LZ = addLandingZone(scenery, frame.winPage);
    loader.m_background = scenery;
    loader.playButton = frame.play;
    loader.m_Plane = addPlane(scene.world(), game.backdrop);
    addLaunchPad(scene.world(), frame.play, loader.m_Plane);
    addHud(frame, loader);

    game.GamePlayScreen = addQuiz(frame.stage, loader);
    game.speedyText = addAnnouncer(frame.hud->addChild("speedy").at(0, -450));
    game.gamePlayPanel = frame.inGame->object();
    game.tryAgainPanel = frame.lossPage;
    game.gameEndPanel = buildGameFailedPage(scene.canvas());
    game.m_gamestartClip = AudioClip("agility/launch");
    game.m__rightanswerClip = AudioClip("agility/boost");
    game.m_wronganswerClip = AudioClip("agility/sputter");
    game.m_continueClip = AudioClip("agility/climb");
    game.m_landingClip = AudioClip("agility/landing");
    AnswareVarifier& verifier = holder.add<AnswareVarifier>();
    verifier.attempts = frame.attempts;
    connect(verifier, game, loader);
}

} // namespace tolvan::agility
