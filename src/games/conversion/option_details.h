#pragma once

#include "engine/ui/image.h"
#include "games/conversion/content.h"

namespace tolvan::conversion {

/// A block of the tower. Its object is named by its sequence number.
class OptionDetails : public Component {
public:
    static constexpr Vec2 size{520, 172};

    struct Parts {
        coptions OptionContent;
        Image& face;
        /// A tick or a cross.
        Image& badge;
        /// The tag with the block's conversion.
        Object& hintBlock;
        /// Sparkles.
        Object& m_animObj;
    };

    explicit OptionDetails(const Parts& parts);

    const coptions& option() const { return OptionContent; }
    Image& face() const { return face_; }

    void showVerdict(bool right);
    void OpenHintPanel();
    void closeHintPanel();
    void playEffect();

private:
    coptions OptionContent;
    Ref<Image> face_;
    Ref<Image> badge_;
    Ref<Object> hintBlock;
    Ref<Object> m_animObj;
};

OptionDetails& buildBlock(Object& parent, const coptions& option, Color color);

} // namespace tolvan::conversion
