/*
 * Joins the games, the home pages and the first run into one table, which pairs a scene's name
 * with the function that builds it and, for some, an orientation. The main scene needs a builder
 * of its own here, because it is given its access to the victory cards as two functions.
 */
#include "app/scenes.h"

#include "frame/report/victory_card_controller.h"
#include "frame/report/victory_pages.h"
#include "games/agility/scene.h"
#include "games/cardalgebra/scene.h"
#include "games/conversion/scene.h"
#include "games/diction/scene.h"
#include "games/discount/scene.h"
#include "games/division/scene.h"
#include "games/estimation/scene.h"
#include "games/inversion/scene.h"
#include "games/percentage/scene.h"
#include "games/proportion/scene.h"
#include "games/purchasing/scene.h"
#include "games/refinement/scene.h"
#include "games/tapping/scene.h"
#include "home/main_scene.h"
#include "onboarding/scene.h"

namespace tolvan {
namespace {

// Both lambdas look up `VictoryCardController::Instance` when they are called, not while the scene
// is being built, so handing them over before `buildVictoryCards` has run is fine.
void buildMain(Scene& scene) {
    buildMainScene(
        scene, {[](std::string_view slug) { return VictoryCardController::Instance->_GetVictoryCards(slug); },
                [] { VictoryCardController::Instance->_OpenVictoryCards(); }});
    buildVictoryCards(scene.canvas(), true);
}

} // namespace

std::vector<SceneEntry> sceneTable(const Configuration& configuration) {
    // The push id is captured by value, so its entry does not depend on `configuration` after the
    // return. Entries without a third value keep the default orientation of `SceneEntry`.
    return {
        {firstScene, [id = configuration.pushApplicationId](Scene& scene) { buildFirstRunScene(scene, id); }},
        {sceneName::main, buildMain},
        {"conversion", conversion::buildScene},
        {"estimation", estimation::buildScene},
        {"refinement", refinement::buildScene},
        {cardalgebra::gameScene, cardalgebra::buildScene, Orientation::Landscape},
        {cardalgebra::tutorialScene, cardalgebra::buildTutorialScene, Orientation::Landscape},
        {"agility", agility::buildScene},
        {"diction", diction::buildScene},
        {"tapping", tapping::buildScene},
        {"proportion", proportion::buildScene},
        {"division", division::buildScene},
        {"percentage", percentage::buildScene},
        {"inversion", inversion::buildScene},
        {"discount", discount::buildScene},
        {"purchasing", purchasing::buildScene},
    };
}

} // namespace tolvan
