/*
 * Builds a block and plays its reactions. The builder hangs the tag, face, value, badge and
 * sparkles under one object, with tag and badge hidden and sparkles idle, then gives the component
 * references to the parts it will change. A verdict pops the badge up, and the hint calls open and
 * close the tag.
 */
#include "games/conversion/option_details.h"

#include "engine/tween/animation.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/flourishes.h"
#include "services/layers.h"

namespace tolvan::conversion {
namespace {

void hop(Object& block, float moment) {
    block.scaled(curve(moment, {{0, 1}, {0.3f, 1.12f}, {0.65f, 0.97f}, {1, 1}}));
}

// The tag is 290 wide and the block reaches 260 from its centre. At 100 the tag spans -45 to 245,
// within the block; at 385 it spans 240 to 530 and stands beside it. OutBack carries it a little
// past 385 before it settles.
void slideTagOut(Object& block, float moment) {
    block.child("hintBlock").at(mix(100.f, 385.f, eased(Ease::OutBack, moment)), 0);
}

} // namespace

OptionDetails::OptionDetails(const Parts& parts)
    : OptionContent(parts.OptionContent), face_(parts.face), badge_(parts.badge), hintBlock(parts.hintBlock),
      m_animObj(parts.m_animObj) {}

void OptionDetails::showVerdict(bool right) {
    badge_->sprite = right ? "ui/right" : "ui/wrong";
    // A tick's delayed shrinking may still be pending and would otherwise hide the new badge.
    tween::killAll(badge_->object());
    tween::scale(badge_->object(), 1, 0.3f, {.ease = Ease::OutBack});
    // The tick leaves after a second, while a cross stays until closeHintPanel.
    if (right)
        tween::scale(badge_->object(), 0, 0.2f, {.delay = 1});
}

void OptionDetails::OpenHintPanel() {
    hintBlock->setActive(true);
    object().get<Animation>().play("openConversionHint");
}

void OptionDetails::closeHintPanel() {
    hintBlock->setActive(false);
    tween::scale(badge_->object(), 0, 0.2f);
}

void OptionDetails::playEffect() {
    m_animObj->get<ParticleSystem>().play();
}

OptionDetails& buildBlock(Object& parent, const coptions& option, Color color) {
    Object& block = parent.addChild(std::to_string(option.sequence)).sized(OptionDetails::size);
    // slideTagOut finds the tag by the name "hintBlock", so the child added below must keep that
    // name.
    block.add<Animation>().add({"hop", 0.5f, hop}).add({"openConversionHint", 0.5f, slideTagOut});

    Object& hintBlock = block.addChild("hintBlock").sized(290, 124).inactive();
    ui::card(hintBlock, theme::paper);
    ui::label(hintBlock.addChild("hint").stretched({32, 14, 4, 12}), option.lower, ui::maths(52, true));

    Image& face = ui::image(block.addChild("face"), "conversion/block", color);
    ui::label(block.addChild("value").stretched({70, 70, 10, 24}), option.upper, ui::maths(76, true));
    Image& badge =
        ui::image(block.addChild("badge").anchored(anchor::left).at(10, 6).sized(104, 104).scaled(0), {});

    ParticleSettings effect = sparkles();
    effect.box = OptionDetails::size;
    // The sparkles wait for playEffect instead of starting when the block appears.
    effect.playOnActivation = false;
    Object& sparkling = block.addChild("effect").onLayer(layer::effects);
    sparkling.add<ParticleSystem>(effect);
    return block.add<OptionDetails>(OptionDetails::Parts{
        .OptionContent = option,
        .face = face,
        .badge = badge,
        .hintBlock = hintBlock,
        .m_animObj = sparkling,
    });
}

} // namespace tolvan::conversion
