/*
 * Assembles the game's screen and connects its parts. The frame comes first, since its stage and
 * slots hold the rest; then the lake, the boats, the controls and the effects are laid on the
 * stage in that order. References to the pieces needed later are handed back and passed to the
 * components on one holder object. The content is shared by the component that reads it and the
 * one that plays from it.
 */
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

// Slides the texture along by one full repeat in `seconds`. Offsets 0 and 1 look the same on a
// tiled image, so the endless loop shows no jump.
void addWaves(Object& lake, Sprite sprite, float depth, float seconds) {
    Object& band = lake.addChild("waves").spanning(1, 60).at(0, -depth);
    Image& waves = band.add<Image>(std::move(sprite));
    waves.fit = Image::Fit::Tile;
    tween::to(band, waves.textureOffset.x, 1, seconds, {.ease = Ease::Linear, .loops = tween::forever});
}

void addLake(Object& stage) {
    Object& lake = stage.addChild("lake").stretched({0, 0, -shoreY, 0});
    // With its upper edge anchored to the middle of the stage, the inset of 200 puts the waterline
    // at `shoreY`.
    lake.anchorMax.y = 0.5f;
    lake.add<Image>("diction/lake");
    addWaves(lake, "diction/shore", -20, 16);
    // The ripples lower down run faster: 14 - 90 / 70 gives about 12.7 seconds, and 14 - 700 / 70
    // gives 4.
    for (const float depth : {90, 260, 400, 560, 700})
        addWaves(lake, "diction/ripples", depth, 14 - depth / 70);

    ui::image(stage.addChild("island").pivoted(anchor::bottom).at(400, laneY + 60), "diction/island");
    // Each buoy gets a value of its own, from 3.8 at -640 to 7.6 at 120, so that they do not bob
    // in step.
    for (const float x : {-640, -450, -260, -70, 120})
        bob(ui::image(stage.addChild("buoy").at(x, laneY + 110), "diction/buoy").object(), 7 + x / 200);
    ui::image(stage.addChild("jetty").anchored(anchor::bottom).pivoted(anchor::bottom), "diction/jetty");
}

// Waits for `play()`. A burst of 24 and then 14 a second for 3 seconds make some 66 stars, over
// the same 3 seconds that the ending gives the fleet.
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

struct Boats {
    Boat& boat;
    Object& fleet;
};

Boats addBoats(Object& stage) {
    // The x of 0 is provisional: the animation handler moves the boat to its real start in
    // `onStart()`.
    Boat& boat = addBoat(stage.addChild("boat").at(0, laneY));
    // Far to the left and inactive until a win, when it is brought to x = 0.
    Object& fleet = stage.addChild("fleet").at(-1200, laneY - 70).inactive();
    dressAsFleet(fleet);
    return {boat, fleet};
}

struct Effects {
    ParticleSystem& glitter;
    ParticleSystem& stars;
};

Effects addEffects(Object& stage) {
    ParticleSettings glitter = sparkles();
    // The glitter is for right judgements, so it must not go off when the scene opens.
    glitter.playOnActivation = false;
    glitter.box = {800, 240};
    return {stage.addChild("glitter").at(0, sentenceY).add<ParticleSystem>(glitter),
            stage.addChild("stars").at(0, sentenceY).add<ParticleSystem>(fallingStars())};
}

struct Controls {
    SentenceCard& sentence;
    Object& buttons;
    JudgementButton& error;
    JudgementButton& valid;
    Announcer& bonus;
    TipPanel& tip;
    MoonClock& clock;
};

Controls addControls(const Frame& frame) {
    Object& stage = frame.stage;
    SentenceCard& sentence = addSentenceCard(stage.addChild("sentence").at(0, sentenceY));
    Object& buttons = stage.addChild("buttons").anchored(anchor::bottom).at(0, 160);
    JudgementButton& error = addErrorButton(buttons.addChild("error").at(-255, 0));
    JudgementButton& valid = addValidButton(buttons.addChild("valid").at(255, 0));
    Announcer& bonus = addAnnouncer(stage.addChild("bonus").at(0, 50));
    TipPanel& tip = addTipPanel(stage.addChild("tip"), sentenceY);

    hud::addMentor(stage.addChild("mentor").at(-400, sentenceY + 285));
    Object& window = frame.hud->addChild("moon clock").anchored(anchor::topRight).at(-150, -256);
    MoonClock& clock = addMoonClock(window, hud::firstSlot(frame.hud, "time"));
    return {sentence, buttons, error, valid, bonus, tip, clock};
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("diction");
    DictionModal& content = holder.add<DictionModal>();
    holder.add<ExtractJsonFromDiction>(content);

    addLake(frame.stage);
    const Boats boats = addBoats(frame.stage);
    const Controls controls = addControls(frame);
    const Effects effects = addEffects(frame.stage);

    // Seven strokes of 0.5 take the bow from -1.125 to 2.375 and an eighth to 2.875. A wrong
    // judgement costs half a stroke.
    DictionAnimationHandler& animation = holder.add<DictionAnimationHandler>(DictionAnimationHandler::Parts{
        .m_boat = boats.boat,
        .m_boats = boats.fleet,
        // Seven right judgements take the bow past the finish, and the eighth to the edge of the screen.
        .m_BoatStartXpos = -1.125f,
        .m_BoatSpeed = 0.5f,
        .m_BackSpeed = 0.25f,
        .sentence = controls.sentence,
        .buttons = controls.buttons,
        .clock = controls.clock,
        .GameEndScreen = frame.winPage,
        .TryAgainUI = frame.lossPage,
        .m_CorrectAnsEffect = effects.glitter,
        .m_StarEffect = effects.stars,
        .m_CorrectColor = theme::leaf,
        .m_WrongColor = theme::coral,
        .m_rightClip = AudioClip("diction/stroke"),
        .m_wrongClip = AudioClip("diction/drift_back"),
        .m_GameCompleteClip = AudioClip("diction/fleet"),
    });
    holder.add<AnswerButton>(AnswerButton::Parts{
        .frame = frame,
        .DMObj = content,
        .animation = animation,
        .m_CurruntText = controls.sentence,
        .m_ValidButton = controls.valid,
        .m_ErrorButton = controls.error,
        .m_tips = controls.tip,
        .clock = controls.clock,
        .m_txtConcistencyBONUS = controls.bonus,
    });
}

} // namespace tolvan::diction
