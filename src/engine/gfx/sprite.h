#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace tolvan {

class Picture;

/// A picture to draw. Copies are cheap and sprites of one name share their pixels, which are loaded
/// when first drawn and released with the last copy.
class Sprite {
public:
    Sprite() = default;
    /// The drawing content/art/<name>.svg. A name without a drawing is reported as a failure and gives
    /// an empty sprite.
    Sprite(std::string_view name);
    Sprite(const char* name) : Sprite(std::string_view(name)) {}
    Sprite(const std::string& name) : Sprite(std::string_view(name)) {}

    /// Whether there is a drawing of that name. Safe for names that came from outside.
    static bool exists(std::string_view name);
    /// A downloaded PNG or JPEG; empty when it is damaged or too large.
    static Sprite decode(std::string_view bytes, std::string_view name);

    explicit operator bool() const { return picture_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string_view name() const;
    /// The drawing's own size in canvas units.
    Vec2 size() const;

private:
    friend class Painter;
    std::shared_ptr<Picture> picture_;
};

} // namespace tolvan
