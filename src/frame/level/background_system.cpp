/*
 * Looks a landscape up by area and mode: the position of the area's name in `areas` is the row in
 * `m_backgrounds`, and the mode picks the picture in that row.
 */
#include "frame/level/background_system.h"

#include "engine/base/format.h"

#include <algorithm>
#include <array>

namespace tolvan {
namespace {

// The order must match the rows; `shipped` builds them from this same list.
constexpr std::array<std::string_view, 8> areas{"green_forest", "coniferous", "desert",        "jungle",
                                                "crystal",      "swamp",      "bamboo_forest", "thundra"};

} // namespace

BackgroundSystem BackgroundSystem::shipped() {
    BackgroundSystem system;
    for (const std::string_view area : areas) {
        const auto in = [area](std::string_view light) {
            return Sprite(format("landscapes/{}.{}", area, light));
        };
        // These fill the fields in their declared order, so "desert" with "learning" gives
        // `landscapes/desert.noon`.
        system.m_backgrounds.push_back({in("morning"), in("noon"), in("dusk")});
    }
    return system;
}

Sprite BackgroundSystem::picture(std::string_view area, std::string_view mode) const {
    const auto found = std::ranges::find(areas, area);
    if (found == areas.end())
        return {};
    const _BackgroudImages& row = m_backgrounds.at(found - areas.begin());
    if (mode == "introduction")
        return row.m_introductionbg;
    if (mode == "learning")
        return row.m_learningbg;
    if (mode == "practice")
        return row.m_practicebg;
    return {};
}

} // namespace tolvan
