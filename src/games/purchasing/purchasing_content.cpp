/*
 * Builds a question's card and animates it from entry to exit, and also runs the parade of big
 * icons that opens the game. `buildCard` returns a card at rest; `enter`, `showVerdict` and
 * `leave` are then called in that order. The waits in `showVerdict` hold up its caller, while the
 * tweens it starts last run on after it has returned.
 */
#include "games/purchasing/purchasing_content.h"

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/purchasing/content.h"
#include "games/purchasing/mini_bar_setup.h"
#include "games/purchasing/verdict.h"

namespace tolvan::purchasing {
namespace {

constexpr Color m_DefaultContentColor = theme::paper;
constexpr float iconY = 120;

} // namespace

void PurchasingContent::enter() {
    tween::scale(object().scaled(0), 1, 0.3f, {.ease = Ease::OutBack});
    tween::moveX(icon->object().at(600, iconY), 0, 1, {.ease = Ease::OutBounce});
}

Task PurchasingContent::showVerdict(bool right) {
    // A quick child answers while the icon is still bouncing.
    tween::killAll(icon->object());
    // The stopped tween may have left the icon anywhere on its way in, and both verdicts start
    // from its resting place.
    icon->object().at(0, iconY);
    if (right) {
        tween::jump(icon->object(), {0, iconY + 60}, 10, 1, 0.2f);
        co_await realSeconds(0.2f);
        tween::jump(icon->object(), {0, iconY}, 10, 1, 0.2f);
        // The tick takes the title's place on the label, so the title is hidden first.
        m_TitleText->object().setActive(false);
        stamp(m_ContentImage->object().addChild("tick").sized(170, 170), true);
    } else {
        object().get<Image>().color = m_WrongColor;
        m_ContentImage->color = m_WrongColor;
        stamp(object().addChild("cross").anchored(anchor::topRight).at(-90, -90), false);
    }
    // At full strength the tint would turn the picture muddy.
    icon->color = mix(theme::white, colorOf(right), 0.4f);
    m_GlowImage->color = colorOf(right);
    co_await realSeconds(0.1f);
    tween::fade(m_GlowImage, 0.7f, 0.2f);
}

void PurchasingContent::leave(bool right) {
    // The card is destroyed when the tween ends, so nothing may use it once its second of flight
    // is over.
    tween::moveX(object(), right ? -900 : 900, 1,
                 {.ease = Ease::OutBack, .then = [this] { object().destroy(); }});
}

PurchasingContent& buildCard(Object& parent, std::string title, std::string_view mode) {
    Object& object = parent.addChild("card");
    ui::image(object, "purchasing/card", m_DefaultContentColor);
    // The glow starts clear and stays unseen until showVerdict colours it and fades it to 0.7.
    Image& glow = ui::image(object.addChild("glow").at(0, iconY).sized(440, 440), "ui/glow", theme::clear);
    Object& label = object.addChild("label").at(0, -122).sized(580, 220);
    Image& content = ui::box(label, theme::white, 28);
    Text& price =
        ui::label(label.addChild("price").stretched({20, 20, 8, 8}), std::move(title), ui::maths(60, true));
    Image& icon = ui::image(object.addChild("icon").at(0, iconY), MiniBarSetup::ReturnSprite(mode));
    return object.add<PurchasingContent>(PurchasingContent::Parts{
        .m_TitleText = price, .m_ContentImage = content, .m_GlowImage = glow, .icon = icon});
}

Task paradeBigIcons(Ref<Object> m_IconParent) {
    for (const PurchasingSections& section : sections()) {
        Object& icon = m_IconParent->addChild("big icon").at(-650, 0);
        ui::image(icon, MiniBarSetup::ReturnSprite(section.PQ.mode));
        tween::moveX(icon, 600, 1.2f, {.ease = Ease::OutBack});
        // The icons set off 0.2 seconds apart and overlap in flight. Five of them take 1.5 seconds
        // in all, counting the pause below.
        co_await realSeconds(0.2f);
    }
    co_await realSeconds(0.5f);
    // The last icon goes 0.7 seconds after it set off, before its 1.2 second tween has ended.
    m_IconParent->destroyChildren();
}

} // namespace tolvan::purchasing
