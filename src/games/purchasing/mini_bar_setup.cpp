/*
 * Shows progress as a queue of small icons in the same order as the questions. StartIconListSetup
 * must come first, since the parade and the later moves work on the icons it makes. `answered_`
 * marks the front of the queue, and `lineUp` places whatever stands from there on.
 */
#include "games/purchasing/mini_bar_setup.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "engine/ui/widgets.h"
#include "games/purchasing/content.h"
#include "games/purchasing/verdict.h"

#include <algorithm>
#include <array>

namespace tolvan::purchasing {
namespace {

constexpr std::array<std::string_view, 7> modes{"total",    "change",  "quantity", "unit_price",
                                                "discount", "compare", "budget"};
constexpr float pitch = 100;

} // namespace

Sprite MiniBarSetup::ReturnSprite(std::string_view mode) {
    // An unlisted mode falls back to the first entry, so "rent" would give purchasing/modes/total.
    return format("purchasing/modes/{}", std::ranges::count(modes, mode) > 0 ? mode : modes.front());
}

void MiniBarSetup::StartIconListSetup() {
    for (const PurchasingSections& section : sections()) {
        Object& icon = object().addChild(format("small icon {}", m_MiniIcons.size() + 1));
        // The bar is 1000 wide, so an icon at -600 waits beyond its edge, hidden by the mask.
        m_MiniIcons.push_back(ui::image(icon.at(-600, 0).sized(72, 72), ReturnSprite(section.PQ.mode)));
    }
}

Task MiniBarSetup::parade() {
    for (const Image& icon : m_MiniIcons) {
        tween::moveX(icon.object(), 600, 1);
        co_await realSeconds(0.1f);
    }
    // Each flight takes 1 second, so the last icon has crossed before the icons are placed again,
    // one pitch to the right of where lineUp takes them.
    co_await realSeconds(2);
    float x = 0;
    for (const Image& icon : m_MiniIcons)
        icon.object().at(x += pitch, 0);
    lineUp(0.3f, 0.2f);
}

Task MiniBarSetup::SetupMiniIconsPosition(bool status, float wait) {
    co_await realSeconds(wait);
    // A quick first answer comes before the icons have lined up.
    wakingUp_.stop();
    Image& icon = m_MiniIcons.at(answered_++);
    // One glow serves all answers. The last answer left it faded and off to one side, so it is
    // centred and coloured again.
    for (Image* leaving : {&icon, m_SmallGlowImage.get()}) {
        tween::killAll(leaving->object());
        leaving->color = colorOf(status);
        tween::moveX(leaving->object().at(0, 0), status ? -700 : 700, 0.7f);
        tween::fade(*leaving, 0, 0.7f, {.ease = Ease::InQuad});
    }
    lineUp(0.2f, 0.2f);
}

void MiniBarSetup::lineUp(float fadeStep, float delay) {
    for (std::size_t index = answered_; index < m_MiniIcons.size(); ++index) {
        // With 2 answered and a fade step of 0.2, icons 2, 3 and 4 go to 0, 100 and 200 with
        // strengths 1, 0.8 and 0.6.
        const auto place = static_cast<float>(index - answered_);
        Image& icon = m_MiniIcons[index];
        icon.color.a = clamp01(1 - place * fadeStep);
        tween::moveX(icon.object(), place * pitch, 0.3f, {.delay = delay});
    }
}

MiniBarSetup& addMiniBar(Object& object) {
    ui::box(object.sized(1000, 80), theme::night.withAlpha(0.7f), 40);
    ui::box(object.addChild("front").sized(96, 80), theme::paper, 26);
    Object& queue = object.addChild("queue").stretched({20, 20, 0, 0});
    queue.add<Mask>();
    return queue.add<MiniBarSetup>(
        ui::image(queue.addChild("glow").sized(150, 150), "ui/glow", theme::clear));
}

} // namespace tolvan::purchasing
