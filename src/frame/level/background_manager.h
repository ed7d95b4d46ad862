#pragma once

#include "engine/ui/image.h"
#include "frame/level/background_system.h"

namespace tolvan {

/// Shows the landscape of the level picked on the map, and then the one that the level's document names.
class BackgroundManager : public Component {
public:
    BackgroundSystem m_bg;
    /// The image on this object unless set.
    Ref<Image> m_bgimage;

    /// An unknown area or mode changes nothing.
    void _ChangeBG(const std::string& m_themename, const std::string& m_gamemodename);

protected:
    void onCreate() override;
    void onActivate() override;
};

} // namespace tolvan
