#include "games/diction/scene.h"

#include "engine/tween/tween.h"
#include "frame/effects/flourishes.h"
#include "games/diction/answer_button.h"

namespace tolvan::diction {
namespace {

// Heights from the middle of the screen.
constexpr float sentenceY = 380;
constexpr float shoreY = -200;
constexpr float laneY = -400;

void addWaves(Object& lake, Sprite sprite, float depth, float seconds) {
    Object& band = lake.addChild("waves").spanning(1, 60).at(0, -depth);
    Image& waves = band.add<Image>(std::move(sprite));
    waves.fit = Image::Fit::Tile;
    tween::to(band, waves.textureOffset.x, 1, seconds, {.ease = Ease::Linear, .loops = tween::forever});
}

void addLake(Object& stage) {
    Object& lake = stage.addChild("lake").stretched({0, 0, -shoreY, 0});
    lake.anchorMax.y = 0.5f;
    lake.add<Image>("diction/lake");
    addWaves(lake, "diction/shore", -20, 16);
    for (const float depth : {90, 260, 400, 560, 700})
        addWaves(lake, "diction/ripples", depth, 14 - depth / 70);

    ui::image(stage.addChild("island").pivoted(anchor::bottom).at(400, laneY + 60), "diction/island");
    for (const float x : {-640, -450, -260, -70, 120})
        bob(ui::image(stage.addChild("buoy").at(x, laneY + 110), "diction/buoy").object(), 7 + x / 200);
    ui::image(stage.addChild("jetty").anchored(anchor::bottom).pivoted(anchor::bottom), "diction/jetty");
}

ParticleSettings fallingStars() {
    return {.sprites = {"ui/star", "ui/sparkle"},
            .colors = {theme::white, theme::gold},
            .burst = 24,
            .rate = 14,
            .duration = 3,
            .playOnActivation = false,
            .box = {900, 300},
            .lifetime = {1.2f, 2},
            .speed = {150, 520},
            .gravity = {0, -260},
            .spin = {-160, 160},
            .size = {44, 104},
            .fadeIn = 0.1f};
}

void addBoats(Object& stage, DictionAnimationHandler& animation) {
    animation.m_boat = addBoat(stage.addChild("boat").at(0, laneY));
    // Seven right judgements take the bow past the finish, and the eighth to the edge of the screen.
    animation.m_BoatStartXpos = -1.125f;
    animation.m_BoatSpeed = 0.5f;
    animation.m_BackSpeed = 0.25f;
    animation.m_boats = stage.addChild("fleet").at(-1200, laneY - 70).inactive();
    dressAsFleet(animation.m_boats);
}

void addEffects(Object& stage, DictionAnimationHandler& animation) {
    ParticleSettings glitter = sparkles();
    glitter.playOnActivation = false;
    glitter.box = {800, 240};
    animation.m_CorrectAnsEffect = stage.addChild("glitter").at(0, sentenceY).add<ParticleSystem>(glitter);
    animation.m_StarEffect = stage.addChild("stars").at(0, sentenceY).add<ParticleSystem>(fallingStars());
    animation.m_CorrectColor = theme::leaf;
    animation.m_WrongColor = theme::coral;
    animation.m_rightClip = AudioClip("diction/stroke");
    animation.m_wrongClip = AudioClip("diction/drift_back");
    animation.m_GameCompleteClip = AudioClip("diction/fleet");
}

void addControls(const Frame& frame, AnswerButton& game, DictionAnimationHandler& animation) {
    Object& stage = frame.stage;
    animation.sentence = game.m_CurruntText = addSentenceCard(stage.addChild("sentence").at(0, sentenceY));
    animation.buttons = stage.addChild("buttons").anchored(anchor::bottom).at(0, 160);
    game.m_ErrorButton = addErrorButton(animation.buttons->addChild("error").at(-255, 0));
    game.m_ValidButton = addValidButton(animation.buttons->addChild("valid").at(255, 0));
    game.m_txtConcistencyBONUS = addAnnouncer(stage.addChild("bonus").at(0, 50));
    game.m_tips = addTipPanel(stage.addChild("tip"), sentenceY);

    hud::addMentor(stage.addChild("mentor").at(-400, sentenceY + 285));
    Object& window = frame.hud->addChild("moon clock").anchored(anchor::topRight).at(-150, -256);
    animation.clock = game.clock = addMoonClock(window, hud::firstSlot(frame.hud, "time"));
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("diction");
    AnswerButton& game = holder.add<AnswerButton>();
    game.frame = frame;
    game.DMObj = holder.add<DictionModal>();
    holder.add<ExtractJsonFromDiction>().DM = game.DMObj;

    DictionAnimationHandler& animation = holder.add<DictionAnimationHandler>();
    animation.GameEndScreen = frame.winPage;
    animation.TryAgainUI = frame.lossPage;
    game.animation = animation;

    addLake(frame.stage);
    addBoats(frame.stage, animation);
    addControls(frame, game, animation);
    addEffects(frame.stage, animation);
}

} // namespace tolvan::diction
