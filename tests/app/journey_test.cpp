/*
 * Takes one account through the app against the test server: demo, phone sign-up, one won level of
 * each game, then a restart of both server and app on the same data folder. The list of won ids
 * links the two halves. Each win must bring its upload before the next game starts, and each id
 * must show a star on the map after the restart.
 */
#include "app/first_run.h"
#include "app/scenes.h"
#include "engine/base/format.h"
#include "engine/storage/settings.h"
#include "games/game_test.h"
#include "support/map_play.h"

#include <algorithm>

namespace tolvan {
namespace {

class Journey : public testing::Test, protected Backend {
protected:
    /// Starts the app, on whatever the last run left in its data folder.
    LevelPlayer& launch() {
        // emplace would end the old player only after configureApp had run, so it is ended here
        // first.
        app_.reset();
        app_.emplace(configureApp({.apiUrl = server.apiUrl(), .dataDir = dataDir.path(), .seed = 7}));
        scene().load(firstScene);
        return *app_;
    }

    int numberOnMap(int id) const { return levelNumber(server, settings().getString("auth_token"), id); }

private:
    std::optional<LevelPlayer> app_;
};

TEST_F(Journey, ANewChildSignsUpWinsEveryGameAndFindsTheStarsAfterARestart) {
    LevelPlayer& child = launch();
    playDemo(child);
    signUpByPhone(child, server);

    std::vector<int> won;
    for (const std::string& game : gameScenes()) {
        SCOPED_TRACE(game);
        const int id = server.levelIds(game).at(0);
        enterLevel(child, numberOnMap(id));
        child.startLevel();
        ASSERT_EQ(scene().name(), game);
        botFor(game)(child, server.levelDetails(id)["game_level_detail"]);
        child.finishWin();
        won.push_back(id);
        // The new win is already in the list, so this asks for exactly one upload a win; back()
        // below also needs one to exist.
        ASSERT_EQ(server.uploads().size(), won.size());
        EXPECT_EQ(Json::parse(server.uploads().back())["game_id"].integer(), id);
        child.key(Key::Escape);
    }
    EXPECT_EQ(won.size(), 13u);
    EXPECT_EQ(child.faults(), 0);

    server.stop();
    server.start();
    LevelPlayer& returning = launch();
    returning.wait(0.2f);
    EXPECT_EQ(scene().name(), "Main");
    waitForMap(returning);
    for (const int id : won) {
        openLevel(returning, numberOnMap(id));
        returning.press("level pop-up/body/close");
        returning.wait(0.6f);
        // The closing slash keeps numbers apart: "/level 1/" does not occur in "/level 10/".
        const std::string button = format("/level {}/", numberOnMap(id));
        EXPECT_TRUE(std::ranges::any_of(returning.look(),
                                        [&](const Seen& seen) {
                                            return seen.path.find(button) != seen.path.npos &&
                                                   seen.sprite == "ui/star";
                                        }))
            << "no star on level " << id;
    }
    returning.picture("map-after-journey");
    EXPECT_EQ(returning.faults(), 0);
}

} // namespace
} // namespace tolvan
