/*
 * Switches the level's weather by its name: `indexOf` turns `nature_effect` into a position, which
 * picks both the objects and the sound. The name is looked up afresh at each event, so turning off
 * finds the objects turned on as long as the level's details stay the same. An unlisted name
 * switches nothing.
 */
#include "frame/level/effect_script.h"

#include "engine/base/log.h"
#include "frame/level/extract_game_start_page.h"

#include <algorithm>

namespace tolvan {
namespace {

const std::string& levelWeather() {
    return ExtractGameStartPage::Instance->GSPM.game.nature_effect;
}

// "snow" gives 3; a name that isn't listed exactly gives no index.
std::optional<std::size_t> indexOf(std::string_view weather) {
    const auto found = std::ranges::find(EffectScript::weathers, weather);
    if (found == EffectScript::weathers.end())
        return std::nullopt;
    return found - EffectScript::weathers.begin();
}

} // namespace

void EffectScript::onCreate() {
    claim(Instance, *this);
}

void EffectScript::onActivate() {
    listen(ExtractGameStartPage::_OnStartParticleEffect, &EffectScript::_EnebaleParticleEffect);
    listen(ExtractGameStartPage::_OnDisableParticleEffect, &EffectScript::_DesableparticleEffect);
}

void EffectScript::_EnebaleParticleEffect() {
    if (const auto index = indexOf(levelWeather())) {
        // `at` throws if a list has fewer entries than `weathers`.
        m_particles.at(*index)->setActive(true);
        m_myaudiosource->play(m_effectaudioclips.at(*index));
    }
}

void EffectScript::_DesableparticleEffect() {
    log::debug("weather off: {}", levelWeather());
    if (const auto index = indexOf(levelWeather()))
        m_particles.at(*index)->setActive(false);
}

} // namespace tolvan
