/*
 * Builds the whole object tree of the game and wires its parts together by reference. The water
 * holds the scenery, the school and the question card, while a separate section screen holds the
 * bubbles, the freed fish and the running question. Much of it is built inactive and shown later
 * by the rules. The order matters: Stillness comes before the fish that ask it, and the game
 * controller comes last because it takes references to nearly everything else.
 */
#include "games/tapping/scene.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "games/tapping/lagoon.h"
#include "games/tapping/tapping_game_controller.h"

namespace tolvan::tapping {
namespace {

/// The swimming and sinking are tuned for a world unit of 20 canvas units.
constexpr float cameraSize = 48;
// Shared by the bubble's square, its collider and the depth at which bubbles start, so that the
// three stay in step when it changes.
constexpr float bubbleRadius = 150;
/// From the top of the screen.
constexpr float surfaceDepth = hud::height + 90;

// A trigger reports what touches it without blocking it, so bubbles and fish can pass through the
// borders.
Object& addBorder(Object& border) {
    border.add<BoxCollider>().isTrigger = true;
    return border;
}

// Makes one inactive bubble for one answer. The game calls this through Bubbles::build for each
// option of a section, then activates the bubbles one by one.
FishDetails& buildBubble(Object& parent, TappingGameController& game, const PlayClock& clock, Object& top,
                         Object& bottom) {
    Object& object = parent.addChild("bubble").sized(2 * bubbleRadius, 2 * bubbleRadius).inactive();
    object.tag = bubbleTag;
    object.add<CanvasGroup>();
    object.add<Button>();
    object.add<CircleCollider>(bubbleRadius);
    Rigidbody2D& body = object.add<Rigidbody2D>();
    body.drag = 4;
    // Bumping into another bubble must not tilt the answer.
    body.freezeRotation = true;

    // The film is a child of its own, so its wobble between round and slightly flattened leaves
    // the collider and the answer undistorted.
    Object& film = ui::image(object.addChild("film"), "tapping/bubble").object();
    tween::scale(film, {1.03f, 0.97f, 1}, 0.8f,
                 {.ease = Ease::InOutSine, .loops = tween::forever, .yoyo = true});
    // The burst waits inactive, and the ring and the tick wait at scale 0, so none of them shows
    // on a fresh bubble.
    Object& burst = ui::image(object.addChild("burst").scaled(0.7f).inactive(), "tapping/burst").object();
    Object& ring = ui::image(object.addChild("ring").scaled(0), "tapping/ring").object();
    Text& answer = addAnswer(object, "");
    Object& tick = ui::image(object.addChild("tick").at(0, 140).scaled(0), "ui/right").object();
    // Added last, since its parts refer to the children made above. The splash is passed as a
    // building function, not as a finished object.
    return object.add<FishDetails>(FishDetails::Parts{.game = game,
                                                      .clock = clock,
                                                      .MainImage = film,
                                                      .m_AnimateImage = burst,
                                                      .Circule = ring,
                                                      .tick = tick,
                                                      .Text = answer,
                                                      .TopBorder = top,
                                                      .BottomBorder = bottom,
                                                      .riseSeconds = 7.5f,
                                                      .EffectPrefeb = buildSplash,
                                                      .m_rightClip = AudioClip("tapping/fish_freed"),
                                                      .m_wrongClip = AudioClip("tapping/bubble_lost")});
}

/// Where bubbles start, just out of sight. The fish that they free are placed from here too.
Object& addSpring(Object& screen, std::string name) {
    // The centre lies 150 + 10 = 160 below the screen's bottom edge, which leaves the top of a
    // bubble 10 units out of sight.
    return screen.addChild(std::move(name)).anchored(anchor::bottom).at(0, -bubbleRadius - 10);
}

/// The bubbles' parent, and the template of a bubble.
struct Bubbles {
    CanvasGroup& container;
    // Makes a new bubble under the given parent at each call. The game is an argument because the
    // controller does not exist yet when this is set up.
    std::function<FishDetails&(Object& parent, TappingGameController& game)> build;
};

Bubbles addBubbles(Object& screen, const PlayClock& clock) {
    Object& top = addBorder(screen.addChild("TopBorder").spanning(1, 10).at(0, -hud::height - 10));
    Object& bottom = addBorder(screen.addChild("BottomBorder").spanning(0, 10));
    CanvasGroup& container = addSpring(screen, "bubbles").add<CanvasGroup>();
    // The captures refer to the clock and the border objects themselves, not to locals of this
    // function, so the builder may be kept after the return for as long as those objects live.
    return {container, [&clock, &top, &bottom](Object& parent, TappingGameController& game) -> FishDetails& {
                return buildBubble(parent, game, clock, top, bottom);
            }};
}

// Builds one hidden fish of each kind. They are not made anew for each bubble: nextFish() hands
// them out in turn and starts again from the first.
std::vector<Ref<FishMove>> addFish(Object& screen, const Stillness& stillness) {
    addBorder(screen.addChild("LeftBorder").anchored(anchor::left).sized(40, 4000));
    addBorder(screen.addChild("RightBorder").anchored(anchor::right).sized(40, 4000));
    Object& freed = addSpring(screen, "freed");
    std::vector<Ref<FishMove>> fishes;
    for (int kind = 0; kind < kindsOfFish; ++kind) {
        Object& fish = freed.addChild("fish").pivoted({0.5f, 0.1f}).inactive();
        // Dressing comes before the collider because it gives the fish its size.
        dressAsFish(fish, kind);
        fish.add<BoxCollider>().isTrigger = true;
        FishMove& move = fish.add<FishMove>(stillness);
        // Slow enough for a child to see whom they have freed.
        move.Speed = 16;
        fishes.push_back(move);
    }
    return fishes;
}

// The school belongs to the water and not to the section's screen, so that screen's fades do not
// touch it and it has to be hidden separately at the end.
LastFishiesAnimation& addSchool(Object& water, const Stillness& stillness) {
    Object& school = water.addChild("school").inactive();
    dressAsSchool(school);
    LastFishiesAnimation& crossing = school.add<LastFishiesAnimation>(stillness);
    // Out of sight after the three seconds that the last section allows it.
    crossing.Speed = 0.65f;
    return crossing;
}

/// The question card's pieces. Its question over the bubbles belongs to the section's screen.
struct Card {
    Object& screen;
    Button& question;
    Text& MainQuestion;
    Text& txtTips;
    // The rush of droplets, which lies outside the card's screen.
    Object& DropsPartical;
};

Card addCard(Object& water) {
    Object& screen = water.addChild("card").stretched().inactive();
    // The card starts fully faded out, and show() fades it in.
    screen.add<CanvasGroup>(0);

    Object& target = screen.addChild("play").at(0, 30).sized(1000, 1280);
    // A second group inside the screen's own lets dissolve() fade the tap target separately. Both
    // must be back at 1 for the card to be seen.
    target.add<CanvasGroup>();
    Button& question = target.add<Button>();
    question.dims = false;
    Object& clam = target.addChild("clam").at(0, 160);
    Text& asked = dressAsClam(clam, "");
    Object& sign = target.addChild("tip").at(0, -470).sized(960, 250);
    ui::card(sign, theme::paper);
    ui::icon(sign.addChild("icon").anchored(anchor::left).at(86, 4).sized(100, 100), "hint", theme::orange);
    Text& tip = ui::label(sign.addChild("text").stretched({160, 36, 16, 24}), "",
                          ui::aligned(ui::maths(50), Align::Left));

    // A child of the water, not of the card: the card's screen fades out in 0.3 s, and the
    // droplets must outlast it.
    Object& rush = water.addChild("rush").stretched({0, 0, 350, 0}).inactive();
    addRushOfDroplets(rush);
    return {screen, question, asked, tip, rush};
}

struct Hud {
    Hearts& lives;
    TimeBar timer;
    Announcer& speedy;
};

Hud addHud(const Frame& frame) {
    Hearts& lives = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    const TimeBar timer = addTimeBar(hud::secondSlot(frame.hud, "time"));
    // The announcement is placed at the depth where the water begins.
    Announcer& speedy =
        addAnnouncer(frame.hud->addChild("speedy").anchored(anchor::top).at(0, -surfaceDepth));
    // Three digits from the start, matching the format that SetScore() writes.
    frame.score->text().setText("000");
    return {lives, timer, speedy};
}

} // namespace

void buildScene(Scene& scene) {
    scene.camera().orthographicSize = cameraSize;
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    Object& holder = scene.world().addChild("tapping");
    const ExtractJsonScriptTipping& content = holder.add<ExtractJsonScriptTipping>();
    // Made before any fish, as each of them takes a reference to it.
    Stillness& stillness = holder.add<Stillness>(Stillness::Parts{.clock = frame.clock});

    Object& water = frame.stage->addChild("water").stretched({0, 0, surfaceDepth, 0});
    dressAsLagoon(water);
    addDistantFish(water, stillness);
    LastFishiesAnimation& school = addSchool(water, stillness);
    // Stays hidden until the play button is pressed, and is hidden again once the first section
    // starts.
    Object& drift = water.addChild("drift").stretched({0, 0, 300, 0}).inactive();
    addDriftingDroplets(drift);
    const Card card = addCard(water);

    Object& screen = frame.stage->addChild("section").stretched().inactive();
    CanvasGroup& screenGroup = screen.add<CanvasGroup>(0);
    const Bubbles bubbles = addBubbles(screen, frame.clock);
    std::vector<Ref<FishMove>> fishes = addFish(screen, stillness);
    // The component sits on the card's screen but also writes the question on the section's
    // screen, so both texts change together in show().
    sectionController& cardRules =
        card.screen.add<sectionController>(sectionController::Parts{.question = card.question,
                                                                    .MainQuestion = card.MainQuestion,
                                                                    .QuestionTxt = hud::addQuestion(screen),
                                                                    .txtTips = card.txtTips,
                                                                    .DropsPartical = card.DropsPartical});
    const Hud counters = addHud(frame);

    // The fish move before the rules in each frame; see `Stillness::holdsFish`.
    holder.add<TappingGameController>(TappingGameController::Parts{
        .frame = frame,
        .content = content,
        .stillness = stillness,
        .GamePlayFirstScreen = cardRules,
        .GamePlayScreen = screenGroup,
        .BuboollsContainer = bubbles.container,
        .BuboollsPrefeb = bubbles.build,
        .BigFishies = std::move(fishes),
        .Fishies = school,
        .particales = drift,
        .LifeImages = counters.lives,
        .TimerBar = counters.timer,
        .txtSpeedy = counters.speedy,
        .m_startTapClip = AudioClip("tapping/card_open"),
    });
}

} // namespace tolvan::tapping
