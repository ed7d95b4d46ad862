/*
 * Checks the landscape and the weather behind a level. Both are driven by events of the start
 * page: one names a theme and a mode, another starts the weather named in the game's data, and a
 * third ends it. The fixture builds the level, background and weather together, and the tests
 * raise those events and look at sprites, active skies and sounds.
 */
#include "engine/engine_fixture.h"
#include "engine/storage/settings.h"
#include "frame/level/effect_script.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/level/scenery.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Scenery : public EngineTest {
protected:
    void build() {
        scene().buildWhole([this] {
            canvas().addChild("level").add<ExtractGameStartPage>().m_introduction = true;
            buildBackground(canvas());
            buildWeather(canvas());
        });
    }

    // The event carries no name, so the weather must be written into the game's data before it is
    // raised. Clearing the history leaves only the sounds of this start to compare.
    void startWeather(const std::string& name) {
        ExtractGameStartPage::Instance->GSPM.game.nature_effect = name;
        audio().clearHistory();
        ExtractGameStartPage::_OnStartParticleEffect.raise();
        wait(2);
    }

    // Each weather is a child of "weather" bearing its name, and being active is what makes it
    // show.
    std::vector<std::string> activeWeathers() {
        std::vector<std::string> names;
        for (const Object* sky : canvas().child("weather").children())
            if (sky->active())
                names.push_back(sky->name);
        return names;
    }
};

TEST_F(Scenery, TheDocumentsLandscapeReplacesTheMapsUnlessItIsUnknown) {
    // The stored choice has to be there before build(), as it decides the first picture.
    settings().setString("ThemeName", "swamp");
    settings().setString("GameModeName", "practice");
    build();
    EXPECT_EQ(find("background")->sprite, "landscapes/swamp.dusk");

    ExtractGameStartPage::_OnThemeUpdated.raise("thundra", "introduction");
    EXPECT_EQ(find("background")->sprite, "landscapes/thundra.morning");

    // Upper and lower case count: one capital in either word makes the pair unknown, and the
    // picture stays as it was.
    ExtractGameStartPage::_OnThemeUpdated.raise("Desert", "learning");
    ExtractGameStartPage::_OnThemeUpdated.raise("desert", "Learning");
    EXPECT_EQ(find("background")->sprite, "landscapes/thundra.morning");
    EXPECT_FALSE(landscape("../cards/sky_pilot", "learning"));
}

TEST_F(Scenery, EachWeatherShowsUntilTheLevelEndsAndItsSoundGoesOn) {
    build();
    for (const std::string name : {"rain", "lightning", "mist", "snow", "leaves", "fire"}) {
        startWeather(name);
        EXPECT_THAT(activeWeathers(), ElementsAre(name));
        EXPECT_THAT(audio().history(), ElementsAre("weather/" + name));
        picture("weather_" + name);

        ExtractGameStartPage::_OnDisableParticleEffect.raise();
        // Gives what is already in the air ample time to vanish before the sky has to be inactive.
        wait(30);
        EXPECT_THAT(activeWeathers(), IsEmpty());
        EXPECT_TRUE(EffectScript::Instance->object().get<AudioSource>().isPlaying());
    }
}

TEST_F(Scenery, AnUnknownWeatherIsNone) {
    build();
    startWeather("hail");
    EXPECT_THAT(activeWeathers(), IsEmpty());
    EXPECT_THAT(audio().history(), IsEmpty());
    // No weather is showing, so ending it must pass without an error.
    ExtractGameStartPage::_OnDisableParticleEffect.raise();
}

} // namespace
} // namespace tolvan
