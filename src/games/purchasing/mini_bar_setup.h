#pragma once

#include "engine/ui/image.h"

namespace tolvan::purchasing {

/// The queue of small icons, one for each question, with the current one in the middle.
class MiniBarSetup : public Component {
public:
    explicit MiniBarSetup(Image& m_SmallGlowImage) : m_SmallGlowImage(m_SmallGlowImage) {}

    /// The icon for a kind of question; the basket for a kind that has none.
    static Sprite ReturnSprite(std::string_view mode);

    void StartIconListSetup();
    /// Parades the icons through the bar and lines them up.
    void WakeUpAnimation() { wakingUp_ = start(parade()); }
    /// Sends the answered question's icon off, and moves the others up.
    Task SetupMiniIconsPosition(bool status, float wait);

private:
    Task parade();
    /// Moves the icons that are still to be answered to their places, each paler than the one before.
    void lineUp(float fadeStep, float delay);

    Ref<Image> m_SmallGlowImage;
    std::vector<Ref<Image>> m_MiniIcons;
    std::size_t answered_ = 0;
    TaskHandle wakingUp_;
};

MiniBarSetup& addMiniBar(Object& object);

} // namespace tolvan::purchasing
