#include "engine/gfx/sprite.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/gfx/image_file.h"
#include "engine/gfx/picture.h"

namespace tolvan {

Sprite::Sprite(std::string_view name) : picture_(Picture::find(name)) {
    if (!picture_)
        reportFailure(format("there is no drawing named '{}'", name));
}

bool Sprite::exists(std::string_view name) {
    return Picture::find(name) != nullptr;
}

Sprite Sprite::decode(std::string_view bytes, std::string_view name) {
    // Only the file is kept: its pixels may be many times what is ever shown of them.
    Sprite sprite;
    if (const auto bitmap = image_file::decode(bytes))
        sprite.picture_ = std::make_shared<Picture>(name, bitmap->size(), bytes);
    return sprite;
}

std::string_view Sprite::name() const {
    return picture_ ? picture_->name() : std::string_view();
}

Vec2 Sprite::size() const {
    return picture_ ? picture_->size() : Vec2{};
}

} // namespace tolvan
