/*
 * Fits a mount round a picture each time the layout is arranged, copying the picture's visibility
 * and alpha.
 */
#include "frame/dialogue/picture_frame.h"

#include "engine/scene/screen.h"

#include <algorithm>

namespace tolvan {
namespace {

Vec2 greatestSize() {
    const bool wide = screen().size.x / screen().size.y > 0.7f;
    return wide ? Vec2{600, 386} : Vec2{1080, 1080 * 257 / 400.f};
}

} // namespace

void PictureFrame::arrange() {
    mount_->setEnabled(picture_->enabled());
    mount_->color.a = picture_->color.a;
    if (!picture_->sprite)
        return;

    Rect room = object().parent()->rect();
    if (standsAbove_)
        room.min.y += standsAbove_->size().y;
    const Vec2 free = room.grown(-rim).size();
    const Vec2 greatest = greatestSize();
    const Vec2 own = picture_->sprite.size();
    // The tightest limit wins: a 300 by 200 picture with 960 by 700 free and at most 600 by 386 is
    // enlarged 1.93 times.
    const float zoom = std::min({free.x / own.x, free.y / own.y, greatest.x / own.x, greatest.y / own.y});
    object().at(room.centre()).sized(own * zoom + Vec2{rim, rim} * 2);
}

} // namespace tolvan
