/*
 * Sizes a speech bubble to its words before they are shown, and sets the name tag's text, colour
 * and side to match the speaker.
 */
#include "frame/dialogue/bubble_view.h"

#include "engine/ui/theme.h"
#include "frame/dialogue/dialog_modal.h"

#include <algorithm>
#include <limits>

namespace tolvan {

Image& bubble::draw(Object& object, Sprite sprite) {
    Image& image = object.add<Image>(std::move(sprite));
    // Either side's rim is wide enough to hold the tail.
    image.border = Insets{.left = 330, .right = 330, .top = 84, .bottom = 156};
    return image;
}

void BubbleView::prepare(std::string_view speaker, std::string_view comment, bool onLeft) {
    using namespace bubble;
    constexpr float leastHeight = 290;
    const Vec2 room{width - padding.left - padding.right, std::numeric_limits<float>::infinity()};
    // The unlimited height keeps the words from shrinking while they are measured. Words 200 units
    // high need 200 + 52 + 118 + 1 = 371.
    const float needed = TextLayout(comment, lettering, room).size().y + padding.top + padding.bottom + 1;
    // std::clamp requires greatestHeight_ to be no less than leastHeight.
    object().sized(width, std::clamp(needed, leastHeight, greatestHeight_));

    nameLabel_->setText(std::string(speaker));
    nameTag_->color = speaker == DialogCharacterAnimDir::Quarn ? theme::green : theme::purple;
    nameTag_->object().position.x = onLeft ? -330 : 330;
}

} // namespace tolvan
