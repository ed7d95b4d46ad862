#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// The mount round a comment's picture. It shows and fades with the picture and takes its shape, as large
/// as the free part of its parent allows.
class PictureFrame : public Component {
public:
    /// The width of the mount round the picture.
    static constexpr float rim = 20;

    struct Parts {
        Image& mount;
        Image& picture;
        /// When set, an object that takes up the bottom of the parent.
        Ref<Object> standsAbove;
    };

    explicit PictureFrame(const Parts& parts)
        : mount_(parts.mount), picture_(parts.picture), standsAbove_(parts.standsAbove) {}

protected:
    void arrange() override;

private:
    Ref<Image> mount_;
    Ref<Image> picture_;
    Ref<Object> standsAbove_;
};

} // namespace tolvan
