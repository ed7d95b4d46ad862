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

void slideTagOut(Object& block, float moment) {
    block.child("hintBlock").at(mix(100.f, 385.f, eased(Ease::OutBack, moment)), 0);
}

} // namespace

void OptionDetails::showVerdict(bool right) {
    badge->sprite = right ? "ui/right" : "ui/wrong";
    tween::killAll(badge->object());
    tween::scale(badge->object(), 1, 0.3f, {.ease = Ease::OutBack});
    if (right)
        tween::scale(badge->object(), 0, 0.2f, {.delay = 1});
}

void OptionDetails::OpenHintPanel() {
    hintBlock->setActive(true);
    object().get<Animation>().play("openConversionHint");
}

void OptionDetails::closeHintPanel() {
    hintBlock->setActive(false);
    tween::scale(badge->object(), 0, 0.2f);
}

void OptionDetails::playEffect() {
    m_animObj->get<ParticleSystem>().play();
}

OptionDetails& buildBlock(Object& parent, const coptions& option, Color color) {
    Object& block = parent.addChild(std::to_string(option.sequence)).sized(OptionDetails::size);
    OptionDetails& details = block.add<OptionDetails>();
    details.OptionContent = option;
    block.add<Animation>().add({"hop", 0.5f, hop}).add({"openConversionHint", 0.5f, slideTagOut});

    details.hintBlock = block.addChild("hintBlock").sized(290, 124).inactive();
    ui::card(details.hintBlock, theme::paper);
    ui::label(details.hintBlock->addChild("hint").stretched({32, 14, 4, 12}), option.lower,
              ui::maths(52, true));

    details.face = ui::image(block.addChild("face"), "conversion/block", color);
    ui::label(block.addChild("value").stretched({70, 70, 10, 24}), option.upper, ui::maths(76, true));
    details.badge =
        ui::image(block.addChild("badge").anchored(anchor::left).at(10, 6).sized(104, 104).scaled(0), {});

    ParticleSettings effect = sparkles();
    effect.box = OptionDetails::size;
    effect.playOnActivation = false;
    details.m_animObj = block.addChild("effect").onLayer(layer::effects);
    details.m_animObj->add<ParticleSystem>(effect);
    return details;
}

} // namespace tolvan::conversion
