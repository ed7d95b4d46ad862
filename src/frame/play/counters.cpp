/*
 * Builds two rows of small pictures and changes them one at a time as play goes on. Each setUp
 * clears the stored references and has layOutRow replace the children, so a row can be set up
 * again with another count. loseOne() and mark() then only alter pictures that setUp has stored.
 */
#include "frame/play/counters.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

#include <algorithm>

namespace tolvan {
namespace {

/// Replaces what an object holds by a row of square places on a dark pill that fits into the object.
std::vector<Object*> layOutRow(Object& holder, std::string_view name, int count, float largest) {
    constexpr float padding = 18;
    holder.destroyChildren();
    if (count <= 0)
        return {};
    // In a holder 580 wide, 3 hearts of 76 get a pitch of 85.12 and keep their size; 8 hearts get
    // 544 / 8 = 68 and shrink to about 60.7.
    const float pitch = std::min(largest * 1.12f, (holder.size().x - 2 * padding) / count);
    Object& pill = holder.addChild("row").sized(pitch * count + 2 * padding, pitch + padding);
    ui::box(pill, theme::night.withAlpha(0.7f), pitch);
    // Places lie evenly about the middle: 3 at -1, 0 and 1 pitches, 4 at -1.5 to 1.5. The float
    // divisor keeps the half pitch.
    for (int index = 0; index < count; ++index)
        pill.addChild(format("{} {}", name, index + 1))
            .at((index - (count - 1) / 2.f) * pitch, 0)
            .sized(Vec2{1, 1} * (pitch / 1.12f));
    return pill.children();
}

} // namespace

void Hearts::setUp(int lives) {
    hearts_.clear();
    lost_ = 0;
    for (Object* place : layOutRow(object(), "heart", lives, 76))
        hearts_.push_back(ui::image(*place, "ui/heart"));
}

void Hearts::loseOne() {
    if (left() == 0)
        return;
    // Picked before `lost_` goes up, because both indices depend on it. With 5 hearts and one
    // lost, the next is index 3 from the right or 1 from the left.
    Image& heart = hearts_[emptiesFromRight ? left() - 1 : lost_];
    ++lost_;
    heart.sprite = "ui/heart_empty";
    tween::punchScale(heart.object(), 0.6f, 0.6f);
}

void ProgressDots::setUp(int count) {
    ticks_.clear();
    for (Object* place : layOutRow(object(), "dot", count, 52)) {
        ui::image(*place, "ui/dot", theme::white.withAlpha(0.35f));
        // At scale 0 the mark is there but unseen until mark() scales it up.
        ticks_.push_back(ui::image(place->addChild("mark").stretched(Insets::all(-2)).scaled(0), "ui/right"));
    }
}

void ProgressDots::mark(int index, bool right) {
    if (index < 0 || index >= count())
        return;
    Image& tick = ticks_[index];
    tick.sprite = right ? "ui/right" : "ui/wrong";
    tween::scale(tick.object(), 1, 0.4f, {.ease = Ease::OutBack});
}

} // namespace tolvan
