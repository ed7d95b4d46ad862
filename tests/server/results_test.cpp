#include "server/storage/database.h"
#include "server_fixture.h"

namespace tolvan {
namespace {

using ServerResults = ServerTest;

TEST_F(ServerResults, AKilledServerKeepsWhatItAcknowledged) {
    const std::string token = server.signUp();
    ASSERT_TRUE(win(token, 101, 900, 2).has("id"));
    server.kill();
    EXPECT_EQ(server.request("GET", "me", token).status, 0);
    server.start();
    EXPECT_THAT(server.uploads(), testing::ElementsAre(winOf(101, 900, 2)));
    EXPECT_EQ(get("game/101/level_details", token)["game_level_detail"]["star_count"].integer(), 2);
}

TEST_F(ServerResults, WinsMoveTheMapOnAndKeepTheBest) {
    const std::string token = server.signUp();
    post("game/level_result", R"({"game_id":102,"game_attempt_data":{"passed":false,"star_count":3}})",
         token);
    win(token, 101, 1300, 3);
    win(token, 101, 700, 1);

    const Json map = get("map?topic_id=1", token)["level_map"];
    EXPECT_EQ(map["current_level"]["level_id"].integer(), 102);
    ASSERT_EQ(map["chapters"].size(), 1u);
    std::vector<std::string> levels;
    for (const Json& level : map["chapters"][0]["activities"].items())
        levels.push_back(
            format("{} {} {}", level["id"].text(), level["star_count"].text(), level["enabled"].text()));
    EXPECT_THAT(levels, testing::ElementsAre("101 3 true", "102 null true", "103 null false"));

    EXPECT_EQ(get("game/101/level_details", token)["game_level_detail"]["score"].print(),
              R"({"highest":1300,"difficulty":{"current":1,"max":3},"time_trained":60,"wins":2,)"
              R"("top":[1300,700],"recent":[1300,700]})");

    std::vector<std::string> cards;
    const Json next = get("game/102/level_details", token)["game_level_detail"];
    for (const Json& card : next["final_victory_cards"].items())
        cards.push_back(format("{} {}", card["victory_card"]["slug"].text(), card["current_count"].text()));
    EXPECT_THAT(cards, testing::ElementsAre("tower_builder 2", "steady_learner 3", "star_collector 4"));
}

TEST_F(ServerResults, TheDaysSuggestionsChangeOnlyOvernight) {
    const std::string token = server.signUp();
    const auto suggested = [&] {
        std::vector<int> ids;
        const Json map = get("map", token)["level_map"];
        for (const Json& level : map["suggested_games"].items())
            ids.push_back(level["id"].integer().value());
        return ids;
    };
    const std::vector<int> morning = suggested();
    ASSERT_EQ(morning.at(0), 101);
    win(token, 101, 900, 2);
    EXPECT_EQ(suggested(), morning);

    server::Database(server.dataFolder() + "/tolvan.sqlite")
        .run("UPDATE results SET finished_at = datetime('now', '-2 days')");
    EXPECT_THAT(suggested(), testing::Not(testing::Contains(101)));
}

TEST_F(ServerResults, TheRankingListsEachChildsBestScore) {
    const std::string early = server.signUp();
    const std::string late = server.signUp();
    win(early, 101, 500, 1);
    win(early, 101, 800, 1);
    EXPECT_EQ(win(late, 101, 800, 1)["final_ranking"]["current_user"]["ranking"].integer(), 2);

    const Json end = win(late, 101, 1250, 3);
    EXPECT_EQ(end["final_ranking"]["top"].print(),
              R"([{"user_id":2,"username":"Explorer 2","score_value":1250},)"
              R"({"user_id":1,"username":"Explorer 1","score_value":800}])");
    EXPECT_EQ(end["proficiency_block"]["sub_title"].string(), "3 of 9 stars");
}

TEST_F(ServerResults, ScoresAndStarsAreCompletedFromTheRules) {
    // 700 + 200 for time + 150 for the one perfect section, which is worth two stars.
    const std::string token = server.signUp();
    post("game/level_result", R"({"game_id":101,
        "game_attempt_data":{"passed":true,"marks":{"normal":700,"remaining_time":200,"minimum_steps":4}},
        "sections":[{"items":[{"option_attempt_data":{"passed":true}}]},
                    {"items":[{"option_attempt_data":{"passed":true}},{"option_attempt_data":{"passed":false}}]}]})",
         token);
    const Json level = get("game/101/level_details", token)["game_level_detail"];
    EXPECT_EQ(level["score"]["highest"].integer(), 1050);
    EXPECT_EQ(level["star_count"].integer(), 2);

    win(token, 102, -5, 99);
    const Json wild = get("game/102/level_details", token)["game_level_detail"];
    EXPECT_EQ(wild["score"]["highest"].integer(), 0);
    EXPECT_EQ(wild["star_count"].integer(), 3);
}

} // namespace
} // namespace tolvan
