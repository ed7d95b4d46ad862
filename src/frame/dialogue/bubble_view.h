#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tolvan {

/// The measures of the drawings dialogue/bubble_left and dialogue/bubble_right.
namespace bubble {

inline constexpr float width = 1040;
/// From the drawing's edges to the words. The tail hangs in the bottom one.
inline constexpr Insets padding{68, 68, 52, 118};
inline constexpr TextStyle lettering{.size = 48, .markup = Markup::Rich};

/// An empty bubble that keeps its corners and its tail at any height.
Image& draw(Object& object, Sprite sprite);

} // namespace bubble

/// Makes the dialogue's bubble as high as a comment needs and labels it with the speaker's name.
class BubbleView : public Component {
public:
    struct Parts {
        /// Beyond this height the words shrink instead.
        float greatestHeight = 0;
        Text& nameLabel;
        Image& nameTag;
    };

    explicit BubbleView(const Parts& parts)
        : greatestHeight_(parts.greatestHeight), nameLabel_(parts.nameLabel), nameTag_(parts.nameTag) {}

    void prepare(std::string_view speaker, std::string_view comment, bool onLeft);

private:
    float greatestHeight_;
    Ref<Text> nameLabel_;
    Ref<Image> nameTag_;
};

} // namespace tolvan
