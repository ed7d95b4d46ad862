#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tolvan::purchasing {

/// One question's card. It owns its icon, glow and tick, and clears itself away, so a quick answer to
/// the next card cannot disturb it.
class PurchasingContent : public Component {
public:
    struct Parts {
        Text& m_TitleText;
        /// The label that the title stands on.
        Image& m_ContentImage;
        Image& m_GlowImage;
        Image& icon;
    };

    explicit PurchasingContent(const Parts& parts)
        : m_TitleText(parts.m_TitleText), m_ContentImage(parts.m_ContentImage),
          m_GlowImage(parts.m_GlowImage), icon(parts.icon) {}

    /// Pops up, and the icon bounces in from the side.
    void enter();
    Task showVerdict(bool right);
    /// Flies out, to the left after a right answer, and is then destroyed.
    void leave(bool right);

private:
    Ref<Text> m_TitleText;
    Ref<Image> m_ContentImage;
    Ref<Image> m_GlowImage, icon;
};

PurchasingContent& buildCard(Object& parent, std::string title, std::string_view mode);

/// The opening parade: every question's big icon flies through the stall.
Task paradeBigIcons(Ref<Object> m_IconParent);

} // namespace tolvan::purchasing
