#include "games/discount/scene.h"

#include "frame/effects/flourishes.h"
#include "games/discount/card_layout.h"
#include "games/discount/discount_manager.h"
#include "services/layers.h"

namespace tolvan::discount {
namespace {

constexpr float middleShelfY = -350;
constexpr float awningY = 480;
/// On the front of the counter.
constexpr float announcerY = -872;

void addStall(Object& stage) {
    Object& stall = stage.addChild("stall");
    const float counterY = middleShelfY - shelfPitch;
    for (const float x : {-500, 500})
        ui::image(stall.addChild("post").pivoted(anchor::bottom).at(x, counterY), "discount/post");
    for (const float y : {middleShelfY + shelfPitch, middleShelfY})
        ui::image(stall.addChild("shelf").pivoted(anchor::top).at(0, y + 12), "discount/shelf");
    ui::image(stall.addChild("counter").pivoted(anchor::top).at(0, counterY + 12), "discount/counter");
    ui::image(stall.addChild("awning").at(0, awningY), "discount/awning");
}

InGameUIDiscount& addPanel(const Frame& frame) {
    InGameUIDiscount& panel = frame.hud->add<InGameUIDiscount>();
    panel.m_Lives = hud::firstSlot(frame.hud, "lives").add<Hearts>();
    panel.m_Lives->emptiesFromRight = true;
    panel.m_GameScoreText = frame.score;
    panel.m_InstructionText = hud::addQuestion(frame.hud);
    panel.m_SpeedyText = addAnnouncer(frame.hud->addChild("speedy").at(0, announcerY));
    panel.m_BONUSText = addAnnouncer(frame.hud->addChild("bonus").at(0, announcerY));

    Object& sign = frame.stage->addChild("round").at(0, awningY - 36).sized(520, 104);
    panel.m_roundbg = sign.add<CanvasGroup>(0);
    ui::card(sign, theme::purple);
    ui::box(sign.addChild("separator").at(0, -30).sized(380, 6), theme::gold, 3);
    panel.m_RountCounterText = ui::label(sign.addChild("label").stretched({20, 20, 4, 24}), "",
                                         ui::colored(ui::maths(54, true), theme::white));

    panel.m_DarkWrongBackground =
        ui::box(frame.stage->addChild("wrong flash").stretched(), theme::wrong.shaded(0.5f).withAlpha(0), 0);
    return panel;
}

GamePlayMaker& addCards(Object& stage) {
    Object& backdrop = stage.addChild("backdrop").stretched().inactive();
    ui::box(backdrop, theme::night.withAlpha(0.4f), 0);

    Object& board = stage.addChild("cards").at(0, middleShelfY);
    board.add<CanvasGroup>();
    DiscountingIconFeeder& feeder = board.add<DiscountingIconFeeder>();
    for (const char* goods : {"teddy", "kite", "ball", "backpack", "boat", "cap", "paints"})
        feeder.m_Icons.emplace_back(std::string("discount/goods/") + goods);
    feeder.m_PooledParticle = stage.addChild("sparkles").onLayer(layer::effects).inactive();
    feeder.m_PooledParticle->add<ParticleSystem>(sparkles());

    GamePlayMaker& cards = board.add<GamePlayMaker>();
    cards.feeder = feeder;
    cards.m_DaragBackground = backdrop;
    cards.m_spwanAnswerClip = AudioClip("discount/deal");
    return cards;
}

} // namespace

void buildScene(Scene& scene) {
    const Frame frame = buildFrame(scene, {.instructions = instructions()});
    // It is locked for a moment after every right tap, and would flicker.
    frame.pause->dims = false;
    addStall(frame.stage);

    Object& holder = scene.world().addChild("discount");
    DiscountManager& game = holder.add<DiscountManager>();
    game.frame = frame;
    game.content = holder.add<DiscountJson>();
    game.panel = addPanel(frame);
    game.cards = addCards(frame.stage);
    game.m_FillerImage = addTimeBar(hud::secondSlot(frame.hud, "time")).fill;
    game.m_rightANswerClip = AudioClip("discount/till");
    game.m_wrongAnswerClip = AudioClip("game/wrong");
    game.m_TimeOverClip = AudioClip("discount/time_over");
}

} // namespace tolvan::discount
