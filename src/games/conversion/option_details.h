#pragma once

#include "engine/ui/image.h"
#include "games/conversion/content.h"

namespace tolvan::conversion {

/// A block of the tower. Its object is named by its sequence number.
class OptionDetails : public Component {
public:
    static constexpr Vec2 size{520, 172};

    coptions OptionContent;

    Ref<Image> face;
    /// A tick or a cross.
    Ref<Image> badge;
    /// The tag with the block's conversion.
    Ref<Object> hintBlock;
    /// Sparkles.
    Ref<Object> m_animObj;

    void showVerdict(bool right);
    void OpenHintPanel();
    void closeHintPanel();
    void playEffect();
};

OptionDetails& buildBlock(Object& parent, const coptions& option, Color color);

} // namespace tolvan::conversion
