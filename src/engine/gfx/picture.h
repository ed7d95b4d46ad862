#pragma once

#include "engine/gfx/texture.h"

#include <memory>
#include <string_view>

namespace tolvan {

/// What the sprites of one name share: a drawing at its own size and at successive halves of it, each
/// made when it is first needed.
class Picture : public std::enable_shared_from_this<Picture> {
public:
    /// The shipped drawing of that name, if there is one.
    static std::shared_ptr<Picture> find(std::string_view name);
    /// Counts a drawn frame, and lets go of large textures that have not been used for a few seconds.
    static void nextFrame();
    /// The frames counted so far.
    static long frame();

    /// `encoded` is the file of a picture that is not shipped.
    Picture(std::string_view name, Vec2 size, std::string_view encoded = {});

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }
    /// The smallest texture that looks sharp at `scale` window pixels to one of the drawing's.
    const std::shared_ptr<Texture>& texture(float scale);

private:
    struct Level {
        std::shared_ptr<Texture> texture;
        long lastFrame = 0;
    };

    Bitmap load(int level) const;
    void releaseIdleLevels();

    std::string name_;
    Vec2 size_;
    std::string encoded_;
    std::vector<Level> levels_;
};

} // namespace tolvan
