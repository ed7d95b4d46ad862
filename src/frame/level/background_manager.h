#pragma once

#include "engine/ui/image.h"
#include "frame/level/background_system.h"

namespace tolvan {

/// Shows the landscape of the level picked on the map, and then the one that the level's document names.
class BackgroundManager : public Component {
public:
    struct Parts {
        /// The landscapes there are.
        BackgroundSystem m_bg;
        Image& m_bgimage;
    };

    explicit BackgroundManager(const Parts& parts) : m_bg(parts.m_bg), m_bgimage(parts.m_bgimage) {}

    /// An unknown area or mode changes nothing.
    void _ChangeBG(const std::string& m_themename, const std::string& m_gamemodename);

protected:
    void onCreate() override;
    void onActivate() override;

private:
    BackgroundSystem m_bg;
    Ref<Image> m_bgimage;
};

} // namespace tolvan
