/*
 * Checks the panels that cover a scene, the one for a lost connection and the loading screen,
 * along with the setting that quitting leaves. The tests play in the scenes of ServicesTest, press
 * buttons by name, and let time pass before they look at the result.
 */
#include "engine/storage/settings.h"
#include "engine/ui/widgets.h"
#include "services/layers.h"
#include "services/loading_screen.h"
#include "services/no_internet.h"
#include "services/services_fixture.h"

namespace tolvan {
namespace {

using OverlayTest = ServicesTest;

TEST_F(OverlayTest, RetryReloadsTheSceneOnce) {
    Lifetime listener;
    int loads = 0;
    scene().onLoaded.add(listener, [&] { ++loads; });
    // Three calls in a row must not add up to three reloads.
    for (int i = 0; i < 3; ++i)
        NoInternet::Instance->_ActiveNoInternetPanel();
    wait(0.5f);
    picture("no_internet");
    press("retry");
    wait(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(scene().name(), "game");
    EXPECT_FALSE(sees("no_internet"));
}

TEST_F(OverlayTest, TheNoInternetPanelNeverTraps) {
    NoInternet::Instance->_ActiveNoInternetPanel();
    key(Key::Escape);
    wait(1);
    EXPECT_EQ(scene().name(), "Main");
    EXPECT_FALSE(sees("retry"));

    // Close has to work in Main as well, where it leads to the scene already shown.
    for (const char* from : {"game", "Main"}) {
        scene().load(from);
        step();
        NoInternet::Instance->_ActiveNoInternetPanel();
        press("close");
        wait(1);
        EXPECT_EQ(scene().name(), "Main");
        EXPECT_FALSE(sees("retry"));
    }
}

TEST_F(OverlayTest, QuittingMakesTrainingTheNextPanel) {
    step();
    engine().quit();
    EXPECT_EQ(settings().getString("PANEL"), "Training");
}

TEST_F(OverlayTest, LoadingGoesAwayInFrozenTimeAndCanComeBack) {
    LoadingScreen& loading =
        ui::sheet(scene().canvas().addChild("loading"), layer::loading).object().add<LoadingScreen>();
    // Game time stands still, so the delay must run on unscaled time: the panel is up at 1.05
    // seconds and gone by 1.10.
    gameTime().scale = 0;
    start(loading._DisablePanelWithGivenTime(1));
    wait(1.05f);
    EXPECT_TRUE(loading.object().active());
    wait(0.05f);
    EXPECT_FALSE(loading.object().active());

    gameTime().scale = 1;
    loading.object().setActive(true);
    wait(1);
    EXPECT_EQ(loading.object().get<CanvasGroup>().alpha, 1);
}

} // namespace
} // namespace tolvan
