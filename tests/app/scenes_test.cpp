/*
 * Holds the scene table against the list of names and the settings keys.
 */
#include "app/scenes.h"
#include "services/constant_helper.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

TEST(SceneTable, HoldsEveryNamedSceneOnceAndEachNameIsAReservedSettingsKey) {
    std::vector<std::string> table;
    for (const SceneEntry& entry : sceneTable({.apiUrl = "", .dataDir = ""})) {
        table.push_back(entry.name);
        EXPECT_TRUE(isAppSettingsKey(entry.name)) << entry.name;
    }
    // Order is free, but a name twice in the table fails.
    EXPECT_THAT(table, testing::UnorderedElementsAreArray(sceneName::all));
}

} // namespace
} // namespace tolvan
