/*
 * Runs the whole app against a server of its own, so that a test can play a level and then check
 * what the server received. A test opens or begins a level, plays it through the inherited
 * LevelPlayer, and closes with expectWin or expectLoss. Both compare the server's uploads with
 * uploadsSeen_, which only a win advances, so an upload that nobody expected fails the next of
 * these checks.
 */
#include "games/game_test.h"

#include "app/configuration.h"
#include "engine/audio/audio.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/storage/settings.h"

#include <algorithm>

namespace tolvan {

// Backend precedes LevelPlayer among the bases, so the server and the directory exist before the
// app is configured with them, and they outlive it.
GameTest::GameTest(std::string sceneName)
    : LevelPlayer(configureApp({.apiUrl = server.apiUrl(), .dataDir = dataDir.path(), .seed = 1})),
      sceneName_(std::move(sceneName)) {
    settings().setString("auth_token", server.signUp());
    settings().setString("FirstFlow", "Done");
}

GameTest::~GameTest() {
    EXPECT_EQ(faults(), 0);
}

Json GameTest::open(int levelId) {
    settings().setInt("GameId", levelId);
    // The last two digits: level 803 is number 3.
    settings().setInt("LevelNo", levelId % 100);
    scene().load(sceneName_);
    step();
    return server.levelDetails(levelId)["game_level_detail"];
}

Json GameTest::begin(int levelId) {
    Json level = open(levelId);
    startLevel();
    return level;
}

Json GameTest::expectWin() {
    finishWin();
    const std::vector<std::string> uploads = server.uploads();
    // The counter moves on even if the check fails. A second win in the same test expects two
    // uploads and reads index 1.
    EXPECT_EQ(uploads.size(), ++uploadsSeen_);
    return Json::parse(uploads.at(uploadsSeen_ - 1));
}

void GameTest::expectLoss() {
    finishLoss();
    wait(8);
    EXPECT_FALSE(sees("win page"));
    EXPECT_EQ(server.uploads().size(), uploadsSeen_);
}

void GameTest::expectRefused(int levelId, const std::function<void(Json& file)>& change) {
    server.alterLevel(levelId, change);
    settings().setInt(sceneName_, 1);
    open(levelId);
    waitForText("This level could not be loaded.");
    wait(4);
    EXPECT_FALSE(canPress("play"));
    press("home");
    waitForScene("Main");
}

void GameTest::expectEveryLevelWinnable() {
    const std::vector<int> levels = server.levelIds(sceneName_);
    // Without this, an empty list would pass with nothing played.
    EXPECT_GE(levels.size(), 3u);
    for (const int id : levels) {
        SCOPED_TRACE(id);
        botFor(sceneName_)(*this, begin(id));
        EXPECT_EQ(expectWin()["game_id"].integer(), id);
    }
}

bool GameTest::heard(std::string_view clip) const {
    return std::ranges::count(audio().history(), clip) > 0;
}

void GameTest::picturesAtEverySize(std::string_view name) {
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{768, 1024}, Vec2{540, 960}}) {
        screen().size = screen().orientation() == Orientation::Portrait ? size : Vec2{size.y, size.x};
        step(2);
        // Named by the portrait height in either orientation. The last size, 540 by 960 or its
        // landscape turn, stays in force afterwards.
        picture(format("{}-{}", name, size.y));
    }
}

void GameTest::pictureInstructionPages() {
    for (int page = 1; page <= 3; ++page) {
        wait(1);
        picture(format("instructions-{}", page));
        press("instructions/panel/next");
    }
}

Json& at(Json& document, std::string_view path) {
    Json* node = &document;
    for (const std::string& step : split(path, '/')) {
        node = node->isArray() ? &node->items().at(parseInt(step).value()) : node->find(step);
        if (!node)
            fail(format("the document has no {}", path));
    }
    return *node;
}

} // namespace tolvan
