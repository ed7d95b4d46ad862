/*
 * Builds the two backdrops of a level, the landscape picture and the weather effects, and puts on
 * each root the component that receives its parts. The weather root gets one inactive child per
 * look, in step with the names in `EffectScript::weathers`, so one index stands for the same
 * weather among the skies and among the sound clips.
 */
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
        // Starting again from 0 lets the fade run in full on each activation.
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
    const BackgroundSystem landscapes = BackgroundSystem::shipped();
    Image& image = background.add<Image>(landscapes.picture("green_forest", "learning"));
    image.fit = Image::Fit::Cover;
    background.add<BackgroundManager>(BackgroundManager::Parts{.m_bg = landscapes, .m_bgimage = image});
    return background;
}

Object& buildWeather(Object& canvas) {
    constexpr std::array looks{weather::rain, weather::lightning, weather::mist,
                               weather::snow, weather::leaves,    weather::fire};
    // Compares lengths only: the order of `looks` must still be matched to the names by hand, or a
    // sky would play another weather's sound.
    static_assert(looks.size() == EffectScript::weathers.size());

    Object& root = canvas.addChild("weather").stretched().onLayer(layer::weather);
    AudioSource& sound = root.add<AudioSource>();
    sound.setLoop(true);
    std::vector<Ref<Object>> skies;
    std::vector<AudioClip> clips;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string name(EffectScript::weathers[i]);
        Object& sky = root.addChild(name).stretched().inactive();
        sky.add<Onset>();
        looks[i](sky);
        skies.push_back(sky);
        // The name that labels the sky also picks its clip under `weather/`.
        clips.emplace_back(format("weather/{}", name));
    }
    root.add<EffectScript>(
        EffectScript::Parts{.m_particles = skies, .m_effectaudioclips = clips, .m_myaudiosource = sound});
    return root;
}

} // namespace tolvan
