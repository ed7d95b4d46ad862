#pragma once

#include "engine/ui/image.h"

namespace tolvan::conversion {

/// Colours the wall behind the tower in the stone of the level's area and the light of its mode.
class ConversionBG : public Component {
public:
    struct Parts {
        Image& m_rendrer;
    };

    explicit ConversionBG(const Parts& parts) : m_rendrer(parts.m_rendrer) {}

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void _ChangeBG(const std::string& m_themename, const std::string& m_gamemodename);

    Ref<Image> m_rendrer;
};

} // namespace tolvan::conversion
