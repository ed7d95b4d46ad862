/*
 * Builds the scene of the stall game: the frame, the stall, the panel, the cards and the time bar,
 * and last the manager that runs on them. Each helper creates its objects, adds their components
 * and hands back the one that is needed later. Components reach each other through the references
 * in their Parts, so each must exist before the one that takes it.
 */
#include "games/discount/scene.h"

#include "frame/effects/flourishes.h"
#include "games/discount/card_layout.h"
#include "games/discount/discount_manager.h"
#include "services/layers.h"

namespace tolvan::discount {
namespace {

// The stall is laid out from this height and the card board is placed at it, so changing it moves
// shelves, counter, posts and cards together, while the awning stays.
constexpr float middleShelfY = -350;
constexpr float awningY = 480;
/// On the front of the counter.
constexpr float announcerY = -872;

void addStall(Object& stage) {
    Object& stall = stage.addChild("stall");
    // One pitch below the middle shelf, as the upper shelf is one pitch above it, which leaves
    // three evenly spaced rows.
    const float counterY = middleShelfY - shelfPitch;
    for (const float x : {-500, 500})
        ui::image(stall.addChild("post").pivoted(anchor::bottom).at(x, counterY), "discount/post");
    for (const float y : {middleShelfY + shelfPitch, middleShelfY})
        ui::image(stall.addChild("shelf").pivoted(anchor::top).at(0, y + 12), "discount/shelf");
    ui::image(stall.addChild("counter").pivoted(anchor::top).at(0, counterY + 12), "discount/counter");
    ui::image(stall.addChild("awning").at(0, awningY), "discount/awning");
}

InGameUIDiscount& addPanel(const Frame& frame) {
    Hearts& lives = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    lives.emptiesFromRight = true;
    Text& question = hud::addQuestion(frame.hud);
    // Both announcers share one place, which works because OnGameOverSetData hides the speedy text
    // before it shows the bonuses.
    Announcer& speedy = addAnnouncer(frame.hud->addChild("speedy").at(0, announcerY));
    Announcer& bonus = addAnnouncer(frame.hud->addChild("bonus").at(0, announcerY));

    Object& sign = frame.stage->addChild("round").at(0, awningY - 36).sized(520, 104);
    // Starts at 0, unseen, until RoundtextAnimation fades the sign in for a round.
    CanvasGroup& roundSign = sign.add<CanvasGroup>(0);
    ui::card(sign, theme::purple);
    ui::box(sign.addChild("separator").at(0, -30).sized(380, 6), theme::gold, 3);
    Text& round = ui::label(sign.addChild("label").stretched({20, 20, 4, 24}), "",
                            ui::colored(ui::maths(54, true), theme::white));

    // Covers the whole stage but starts fully clear. darkenStall fades it to 0.5 and back, so it
    // never needs switching on or off.
    Image& wrongFlash =
        ui::box(frame.stage->addChild("wrong flash").stretched(), theme::wrong.shaded(0.5f).withAlpha(0), 0);
    return frame.hud->add<InGameUIDiscount>(InGameUIDiscount::Parts{
        .m_Lives = lives,
        .m_GameScoreText = *frame.score,
        .m_SpeedyText = speedy,
        .m_BONUSText = bonus,
        .m_InstructionText = question,
        .m_roundbg = roundSign,
        .m_RountCounterText = round,
        .m_DarkWrongBackground = wrongFlash,
    });
}

GamePlayMaker& addCards(Object& stage) {
    Object& backdrop = stage.addChild("backdrop").stretched().inactive();
    ui::box(backdrop, theme::night.withAlpha(0.4f), 0);

    // The board's origin lies on the middle shelf, so whatever is placed on it is measured from
    // there.
    Object& board = stage.addChild("cards").at(0, middleShelfY);
    board.add<CanvasGroup>();
    // Starts inactive and is handed to the feeder, as the backdrop is to GamePlayMaker.
    Object& sparkling = stage.addChild("sparkles").onLayer(layer::effects).inactive();
    sparkling.add<ParticleSystem>(sparkles());
    std::vector<Sprite> goods;
    for (const char* name : {"teddy", "kite", "ball", "backpack", "boat", "cap", "paints"})
        goods.emplace_back(std::string("discount/goods/") + name);
    // Must be added before GamePlayMaker, which takes it by reference. Both components sit on the
    // board.
    DiscountingIconFeeder& feeder = board.add<DiscountingIconFeeder>(
        DiscountingIconFeeder::Parts{.m_Icons = goods, .m_PooledParticle = sparkling});
    return board.add<GamePlayMaker>(GamePlayMaker::Parts{.feeder = feeder, .m_DaragBackground = backdrop});
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    // It is locked for a moment after every right tap, and would flicker.
    frame.pause->dims = false;
    addStall(frame.stage);

    // The content and the manager live on an object of their own in the world, apart from the
    // stage and the HUD.
    Object& holder = scene.world().addChild("discount");
    DiscountJson& content = holder.add<DiscountJson>();
    InGameUIDiscount& panel = addPanel(frame);
    GamePlayMaker& cards = addCards(frame.stage);
    const TimeBar timer = addTimeBar(hud::secondSlot(frame.hud, "time"));
    holder.add<DiscountManager>(DiscountManager::Parts{
        .frame = frame,
        .content = content,
        .cards = cards,
        .panel = panel,
        .m_FillerImage = timer,
    });
}

} // namespace tolvan::discount
