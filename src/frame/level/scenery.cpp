#include "frame/level/scenery.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "frame/level/background_manager.h"
#include "frame/level/effect_script.h"
#include "frame/level/weathers.h"
#include "services/layers.h"

namespace tolvan {
namespace {

/// Lets a weather set in gradually.
class Onset : public CanvasGroup {
protected:
    void onActivate() override {
        alpha = 0;
        tween::fade(*this, 1, 1.2f);
    }
};

} // namespace

Sprite landscape(std::string_view area, std::string_view mode) {
    return BackgroundSystem::shipped().picture(area, mode);
}

Object& buildBackground(Object& canvas) {
    Object& background = canvas.addChild("background").stretched().onLayer(layer::background);
    BackgroundManager& manager = background.add<BackgroundManager>();
    manager.m_bg = BackgroundSystem::shipped();
    background.add<Image>(manager.m_bg.picture("green_forest", "learning")).fit = Image::Fit::Cover;
    return background;
}

Object& buildWeather(Object& canvas) {
    constexpr std::array looks{weather::rain, weather::lightning, weather::mist,
                               weather::snow, weather::leaves,    weather::fire};
    static_assert(looks.size() == EffectScript::weathers.size());

    Object& root = canvas.addChild("weather").stretched().onLayer(layer::weather);
    root.add<AudioSource>().setLoop(true);
    EffectScript& script = root.add<EffectScript>();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string name(EffectScript::weathers[i]);
        Object& sky = root.addChild(name).stretched().inactive();
        sky.add<Onset>();
        looks[i](sky);
        script.m_particles.push_back(sky);
        script.m_effectaudioclips.emplace_back(format("weather/{}", name));
    }
    return root;
}

} // namespace tolvan
