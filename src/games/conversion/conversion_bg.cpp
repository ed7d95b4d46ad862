/*
 * Tints the wall image with the product of two table colours, one found by theme name and one by
 * mode name, first from the saved settings and then each time the theme event arrives.
 */
#include "games/conversion/conversion_bg.h"

#include "engine/storage/settings.h"
#include "frame/level/extract_game_start_page.h"
#include "services/constant_helper.h"

namespace tolvan::conversion {
namespace {

struct Tint {
    std::string_view name;
    Color color;
};

constexpr Tint stones[] = {
    {"green_forest", Color::hex(0x9C93C9)},  {"coniferous", Color::hex(0x8199B5)},
    {"desert", Color::hex(0xD19A66)},        {"jungle", Color::hex(0x7FA58A)},
    {"crystal", Color::hex(0x9B7FD6)},       {"swamp", Color::hex(0x7F9488)},
    {"bamboo_forest", Color::hex(0xB98A78)}, {"thundra", Color::hex(0x86A9D1)},
};

constexpr Tint lights[] = {{"introduction", Color::hex(0xFFF0E4)},
                           {"learning", Color::hex(0xFFFFFF)},
                           {"practice", Color::hex(0xD2B8D0)}};

} // namespace

void ConversionBG::onCreate() {
    _ChangeBG(settings().getString(settingsKey::themeName), settings().getString(settingsKey::gameModeName));
}

void ConversionBG::onActivate() {
    listen(ExtractGameStartPage::_OnThemeUpdated, &ConversionBG::_ChangeBG);
}

void ConversionBG::_ChangeBG(const std::string& m_themename, const std::string& m_gamemodename) {
    // The names in each table are distinct, so at most one pair matches. A name missing from
    // either table matches nothing and the image keeps its colour. "desert" with "practice" gives
    // 0xD19A66 times 0xD2B8D0.
    for (const Tint& stone : stones)
        for (const Tint& light : lights)
            if (stone.name == m_themename && light.name == m_gamemodename)
                m_rendrer->color = stone.color * light.color;
}

} // namespace tolvan::conversion
