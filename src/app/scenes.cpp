#include "app/scenes.h"

#include "frame/report/victory_card_controller.h"
#include "frame/report/victory_pages.h"
#include "games/conversion/scene.h"
#include "home/main_scene.h"
#include "onboarding/scene.h"
#include "services/api_helper.h"

namespace tolvan {
namespace {

void buildMain(Scene& scene) {
    buildMainScene(
        scene, {[](std::string_view slug) { return VictoryCardController::Instance->_GetVictoryCards(slug); },
                [] { VictoryCardController::Instance->_OpenVictoryCards(); }});
    buildVictoryCards(scene.canvas(), true);
}

} // namespace

std::vector<SceneEntry> sceneTable(const Configuration& configuration) {
    std::vector<SceneEntry> table{
        {firstScene, [id = configuration.pushApplicationId](Scene& scene) { buildFirstRunScene(scene, id); }},
        {"Main", buildMain},
        {"conversion", conversion::buildScene},
    };
    // Wherever the server says that the child is not signed in, the first run takes over.
    for (SceneEntry& entry : table)
        entry.build = [build = entry.build](Scene& scene) {
            ApiHelper::_OnAuthError.add(scene.world(), [&scene] { scene.load(firstScene); });
            build(scene);
        };
    return table;
}

} // namespace tolvan
