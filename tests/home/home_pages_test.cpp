/*
 * Plays the home scene through a simulated player against a local server, and checks what can be
 * seen and pressed, which settings are stored and which requests were sent. Tests that need a
 * particular map build it with serveMap, which has to come before openMap or openMain so that the
 * scene loads it. Settings outlive a reopening of the scene, and several tests lean on that: they
 * change a token, a topic or the day's training and then open the scene again.
 */
#include "engine/json/mapping.h"
#include "home/extract_home_page_json.h"
#include "home/gameui_manager.h"
#include "home/training_record.h"
#include "support/main_scene_test.h"

namespace tolvan {
namespace {

using testing::HasSubstr;

class Home : public MainSceneTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts signed in; serveMap
    // needs this, as it asks for a document with the stored auth_token.
    Home() { signIn(); }

    /// Level n has the id 1000 + n and n % 4 stars. The second is locked, and the third's game unknown.
    static Json level(int number) {
        Json json =
            Json::parse(R"({"slug":"s","sub_title":"Order lengths, weights and volumes","sequence":"1",
            "image_url":"","practice_mode":"learning","nature_effect":"mist","background_area":"hills",
            "score_small":{"highest":1380,"difficulty":{"current":2,"max":5},"ranking":1.5}})");
        json.add("id", 1000 + number);
        json.add("name", format("activity {}", number));
        json.add("title", format("Tower of Fractions {}", number));
        json.add("enabled", number != 2);
        json.add("star_count", number % 4);
        json.add("game", toJson(Game{1, "Game", number == 3 ? "chess" : "conversion"}));
        return json;
    }

    void serveMap(const std::vector<int>& chapterSizes, int currentLevel,
                  const std::vector<int>& suggested = {1}, const std::function<void(Json&)>& alter = {}) {
        // Starts from a document the server itself hands out, so the members not replaced below
        // keep served values. The finds that follow are dereferenced unchecked and need level_map,
        // current_level, chapters and suggested_games to be there.
        Json document = server.request("GET", "map", settings().getString("auth_token")).json();
        Json& map = *document.find("level_map");
        map.find("current_level")->add("level_id", 1000 + currentLevel);
        // Empties the array in place and keeps a reference to it, so that the pushes below change
        // the document that is printed at the end.
        Json& chapters = *map.find("chapters") = Json::array();
        // The count runs on from chapter to chapter: sizes {3, 4} give levels 1 to 3 and then 4 to
        // 7, with ids 1001 to 1007.
        int number = 0;
        for (const int size : chapterSizes) {
            Json chapter =
                Json::parse(R"({"sequence_standard":"1","name":"Numbers","slug":"n","activities":[]})");
            for (int i = 0; i < size; ++i)
                chapter.find("activities")->push(level(++number));
            chapters.push(chapter);
        }
        // Suggestions are built from their numbers alone, so they need not match a level in the
        // chapters.
        Json& suggestions = *map.find("suggested_games") = Json::array();
        for (const int suggestion : suggested)
            suggestions.push(level(suggestion));
        // Runs last, so a test can override anything set above.
        if (alter)
            alter(map);
        answer("map", {document.print()});
    }

    void openMap() {
        openMain();
        waitForMap(player);
    }

    // The sprite must match exactly, but the path only has to contain the given text, so "pop-up"
    // counts everything below a pop-up whatever its full path is.
    int spritesShown(std::string_view sprite, std::string_view within) const {
        int count = 0;
        for (const Seen& seen : player.look())
            count += seen.sprite == sprite && seen.path.find(within) != seen.path.npos;
        return count;
    }
};

TEST_F(Home, TheMapOpensAtTheCurrentLevelAndEveryLevelCanBeEntered) {
    // The sizes add up to 94, so the levels tried include the first and the last. Level 50 closes
    // the second chapter, 71 is the only one of the fourth, and the empty fifth chapter must not
    // upset the numbering.
    const std::vector<int> chapters{10, 40, 20, 1, 0, 9, 9, 5};
    for (const int current : {1, 25, 50, 71, 94}) {
        serveMap(chapters, current);
        openMap();
        const std::string name = format("level {}", current);
        picture(format("map-{}", current));
        ASSERT_TRUE(player.canPress(name));
        // The pin has to stand near the button of the current level: between their centres there
        // may be less than one and a half button heights.
        const Rect button = player.find(name)->rect;
        EXPECT_LT((player.find("avatar/pin")->rect.centre() - button.centre()).length(),
                  1.5f * button.height());
    }
    enterLevel(player, 45);
    EXPECT_EQ(scene().name(), "conversion");
    EXPECT_EQ(settings().getInt("GameId"), 1045);
    EXPECT_EQ(settings().getInt("LevelNo"), 45);
    // Both values come from level(), hills from background_area and learning from practice_mode;
    // joining them checks two settings in one comparison.
    EXPECT_EQ(settings().getString("ThemeName") + settings().getString("GameModeName"), "hillslearning");
}

TEST_F(Home, AMapOfOnePageScrollsAndOneWithoutTheCurrentLevelOpensAtItsStart) {
    serveMap({12}, 12);
    openMap();
    EXPECT_TRUE(player.canPress("level 12"));
    // These chapters hold levels 1 to 24, so no button belongs to the id 1099 and the pin has no
    // place to stand.
    serveMap({12, 12}, 99);
    openMap();
    EXPECT_TRUE(player.canPress("level 1"));
    EXPECT_FALSE(player.sees("avatar/pin"));
}

TEST_F(Home, ThePopUpShowsItsOwnCrownsAndSurvivesAnUnknownGame) {
    serveMap({10}, 1);
    openMap();
    // Level 3 has the game "chess", which the app cannot open, and 3 % 4 = 3 stars. Pressing play
    // must leave a message and keep the pop-up there to be closed.
    openLevel(player, 3);
    player.press("play");
    EXPECT_THAT(takeMessage(), HasSubstr("not in your app"));
    EXPECT_EQ(spritesShown("map/crown.won", "pop-up"), 3);
    player.press("close");
    player.wait(0.3f);
    // Level 2 is locked, yet its pop-up opens. It must show its own two crowns and not the three
    // of the level before.
    openLevel(player, 2);
    picture("level-pop-up");
    EXPECT_EQ(spritesShown("map/crown.won", "pop-up"), 2);
    EXPECT_THAT(folder.read("telemetry.jsonl"), HasSubstr(R"({"level_id":1002,"level_number":2})"));
}

TEST_F(Home, TheExplorePanelGreetsOnceAndTheMapLogsOutWithoutTheServer) {
    openMain();
    player.wait(0.5f);
    player.picture("loading");
    player.press("down");
    picture("explore");
    EXPECT_TRUE(player.reads("Hi ") && player.reads("three stars") && !player.reads("Follow the road"));
    // On this second opening the cards button can be pressed straight away, with no greeting to
    // close first.
    openMain();
    player.press("cards");
    EXPECT_EQ(collectionsOpened, 1);
    player.press("logout");
    picture("logout");
    // Closing the question must not log out, or the second press of logout would find no button.
    player.press("close");
    player.press("logout");
    player.press("ok");
    player.waitForScene("newintroduction");
    // Logging out empties the settings file on disk and sends the server nothing.
    EXPECT_EQ(Json::parse(folder.read("settings.json")).print(), "{}");
    EXPECT_TRUE(sent("logout").empty());
}

TEST_F(Home, TheTrainingPathGrowsThroughADayAndStartsAfreshOnTheNext) {
    // The first suggestion is level 4, which is why Id0 becomes 1004 below.
    serveMap({10}, 4, {4, 5, 6, 7, 8, 9});
    openMap();
    player.press("start");
    EXPECT_FALSE(player.canPress("training 2"));
    player.press("training 1");
    player.waitForScene("conversion");
    // Records a result of two stars for the training level just entered; this is what later opens
    // training 2.
    recordTrainingGame(2);
    EXPECT_EQ(settings().getInt("Id0"), 1004);
    EXPECT_EQ(settings().getInt("LevelNo"), 4);
    EXPECT_EQ(settings().getString("Date"), "632026");

    openMap();
    player.press("Activitis");
    // A game recorded after turning to the activities page does not count as training: training 1
    // keeps its two stars and training 3 stays closed.
    recordTrainingGame(3);
    player.press("close");
    picture("training");
    EXPECT_EQ(spritesShown("ui/star", "training 1"), 2);
    EXPECT_TRUE(player.canPress("training 2"));
    EXPECT_FALSE(player.canPress("training 3"));

    // 5 March 2026 is day 64 of the year, 31 + 28 + 5, one past the 63 that begins the Date
    // checked above.
    today = {2026, 3, 5, 64};
    player.press("Chapters");
    player.press("Training");
    player.press("start");
    player.wait(0.2f);
    // Starting on a new day clears the stored path, so training 2 is closed again although it was
    // open the day before.
    EXPECT_FALSE(settings().has("Id0") || settings().has("SGCount") || player.canPress("training 2"));
    EXPECT_EQ(spritesShown("ui/star", "training 1"), 0);
    // The first game of the new day goes into slot 0 again and is not added after the old ones.
    recordTrainingGame(1);
    EXPECT_EQ(settings().getInt("Star0"), 1);
}

TEST_F(Home, NamesAndTitlesReadAsTheServerWroteThem) {
    // JSON has to escape the double quotes and the backslash, so an escape left in place or undone
    // twice would show in the texts read back.
    const std::string name = R"(Sam "The Brain" O'Neil\)";
    // The same text goes in as the username, as the title of the first level and as the title of
    // the first suggestion, because each is shown by a different panel.
    serveMap({2}, 1, {1}, [&](Json& map) {
        map.add("username", name);
        map.find("chapters")->items().at(0).find("activities")->items().at(0).add("title", name);
        map.find("suggested_games")->items().at(0).add("title", name);
    });
    openMain();
    player.waitUntil([&] { return player.canPress("explore panel/body/close"); }, "the greeting");
    picture("decoded-greeting");
    EXPECT_TRUE(player.findText("Hi " + name));
    player.press("explore panel/body/close");
    player.press("start");
    picture("decoded-training");
    EXPECT_EQ(player.textOf("training 1/name"), name);
    openLevel(player, 1);
    picture("decoded-level");
    EXPECT_EQ(player.textOf("level pop-up/body/name"), name);
}

TEST_F(Home, TheActivitiesPageIsRememberedAndASecondDocumentReplacesItsRows) {
    serveMap({3, 4}, 1);
    openMap();
    player.press("Activitis");
    picture("activities");
    // The raw id 1001 must not appear as a text anywhere in the first row.
    for (const Seen& seen : player.look()) {
        if (seen.path.find("activity 1/") != std::string::npos) {
            EXPECT_NE(seen.text.value_or(""), "1001") << seen.path;
        }
    }
    EXPECT_TRUE(player.sees("activity 2/lock") && !player.canPress("activity 2"));
    player.press("toggle");
    picture("activities-scores");
    EXPECT_EQ(player.textOf("activity 1/scores/ranking/value"), "1.5");
    EXPECT_FALSE(player.sees("activity 1/id"));

    // Loads a shorter document into the scene while it is open. One ChapterName where there were
    // two shows that rows are replaced, not added to.
    serveMap({1}, 1);
    ExtractHomePageJson::Instance->LoadHomePageData();
    player.wait(3);
    EXPECT_EQ(player.findAll("ChapterName").size(), 1u);
    // Nothing turns to the activities page here, so the row can be pressed only if the scene
    // remembered that page.
    openMain();
    player.press("activity 1");
    player.waitForScene("conversion");
    EXPECT_EQ(settings().getInt("GameId"), 1001);
}

TEST_F(Home, ATopicIsAskedForOnce) {
    openMap();
    player.press("Chapters");
    picture("chapters");
    EXPECT_EQ(player.find("topic 1/picture").value().sprite, "cards/tower_builder");
    player.press("topic 1");
    waitForMap(player);
    // Counted once the topic's map is there, so the difference below covers just the return to the
    // whole map.
    const std::size_t wholeMaps = sent("map").size();
    player.press("Chapters");
    player.press("whole map");
    waitForMap(player);
    EXPECT_EQ(sent("map").size(), wholeMaps + 2) << "the home data and the map";
    // The topic's request is counted under its own path, and going back to the whole map must not
    // repeat it.
    EXPECT_EQ(sent("map?topic_id=1").size(), 1u);
    EXPECT_THAT(folder.read("telemetry.jsonl"),
                HasSubstr(R"("topic_select_click","parameters":{"topic_id":1})"));
}

TEST_F(Home, RetryRecoversOnceTheServerIsBack) {
    ApiHelper::configure(server.apiUrl());
    server.stop();
    openMain();
    // The server is still down, so this retry fails as well; the loading logo must not stay behind
    // afterwards.
    player.press("retry");
    picture("no-connection");
    EXPECT_FALSE(player.sees("loading/logo"));
    server.start();
    player.press("retry");
    // Levels are entered by their number on the map, so the id has to be turned into one with the
    // served map.
    const int id = server.levelIds("conversion").back();
    enterLevel(player, levelNumber(server, settings().getString("auth_token"), id));
    EXPECT_EQ(settings().getInt("GameId"), id);
}

TEST_F(Home, ClosingTheNoConnectionPanelLeavesAWayToLoadAgain) {
    ApiHelper::configure(server.apiUrl());
    server.stop();
    // Makes the scene open at the activities page, which then has to say that it could not be
    // loaded.
    settings().setString("PANEL", GameuiManager::activitiesPanel);
    openMain();
    player.press("no_internet/card/close");
    picture("no-connection-closed");
    EXPECT_TRUE(player.reads("could not be loaded"));
    // With nothing loaded, start asks the server again and does not begin a training, so no Date
    // is stored yet.
    player.press("start");
    player.waitFor("no_internet/card/retry");
    EXPECT_FALSE(settings().has("Date")) << "nothing has been started";

    server.start();
    // The first start after the server is back only loads the map; it takes the second one to
    // begin the training and store the Date.
    player.press("no_internet/card/close");
    player.press("start");
    waitForMap(player);
    EXPECT_TRUE(player.reads("Today's training is ready!"));
    player.press("start");
    EXPECT_EQ(settings().getString("Date"), "632026");
    EXPECT_TRUE(player.canPress("training 1"));
}

TEST_F(Home, AHomeLoadRefusedForAReasonSaysIt) {
    // The reason may come with an error status or inside an answer of status 200. Either way the
    // server's own sentence must replace the general words about the connection.
    for (const int status : {503, 200}) {
        answer("map", {R"({"error":"The map is being repainted. Come back after lunch."})", status});
        openMain();
        player.waitFor("no_internet/card/message");
        picture("refused");
        EXPECT_EQ(player.textOf("no_internet/card/message"),
                  "The map is being repainted. Come back after lunch.")
            << status;
        EXPECT_FALSE(player.reads("No connection") || player.reads("reach the internet")) << status;
        EXPECT_TRUE(player.canPress("retry")) << status;
    }
}

TEST_F(Home, NoBadAnswerLeavesAnOverlayInTheWay) {
    // The three are a refusal with a reason, a JSON document that lacks most of its members, and
    // text that is not JSON.
    const Response answers[] = {{R"({"error":"Busy"})", 503}, {R"({"level_map":{"id":1}})"}, {"<html>"}};
    // With a topic chosen the first path fails only the map; the second fails the home data.
    for (const char* path : {"map?topic_id=1", "map"}) {
        for (const Response& bad : answers) {
            answer(path, bad);
            settings().setInt("TopicId", 1);
            openMain();
            player.wait(3);
            EXPECT_TRUE(player.canPress("retry")) << path << bad.body;
            EXPECT_FALSE(player.sees("logo")) << path << bad.body;
        }
    }
}

TEST_F(Home, AnUnknownTokenLeadsToTheFirstRun) {
    openMap();
    // The map is already open, so the stale token is noticed only when the next page asks the
    // server for something.
    settings().setString("auth_token", "stale");
    player.press("Chapters");
    player.waitForScene("newintroduction");
    // Set to Done so that the last check can show that a refused token puts the first run back to
    // "Not Done".
    settings().setString("FirstFlow", "Done");
    settings().setString("auth_token", "stale");
    openMain();
    player.waitForScene("newintroduction");
    EXPECT_EQ(settings().getString("FirstFlow"), "Not Done");
}

} // namespace
} // namespace tolvan
