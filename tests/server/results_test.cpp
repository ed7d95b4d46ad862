/*
 * Plays wins through the server's API and reads them back from the level details, the map and the
 * ranking. Sign-up gives a token that stands for one child; the first child has user id 1 and the
 * next 2, which the expected leaderboards rely on. Some tests open the server's SQLite file
 * themselves, to age results or to put it into an earlier state, and then ask the server again.
 */
#include "server/storage/database.h"
#include "server_fixture.h"

#include <chrono>

namespace tolvan {
namespace {

using ServerResults = ServerTest;

TEST_F(ServerResults, AKilledServerKeepsWhatItAcknowledged) {
    const std::string token = server.signUp();
    ASSERT_TRUE(win(token, 101, 900, 2).has("id"));
    // Nothing happens between the answer and the kill, so the win must have left the memory of the
    // process before the server acknowledges it. Status 0 then shows that nobody answers.
    server.kill();
    EXPECT_EQ(server.request("GET", "me", token).status, 0);
    server.start();
    EXPECT_THAT(server.uploads(), testing::ElementsAre(winOf(101, 900, 2)));
    EXPECT_EQ(get("game/101/level_details", token)["game_level_detail"]["star_count"].integer(), 2);
}

TEST_F(ServerResults, WinsMoveTheMapOnAndKeepTheBest) {
    const std::string token = server.signUp();
    // A failed attempt, whose three stars must not count: below, 102 still has null stars and 103
    // stays locked.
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
    // 101 keeps the 3 stars of its better win although a win with 1 came later, and winning it
    // enables 102 but not 103.
    EXPECT_THAT(levels, testing::ElementsAre("101 3 true", "102 null true", "103 null false"));

    // Each win reports 30.5 seconds but counts as 30, hence 60 and not 61.
    EXPECT_EQ(get("game/101/level_details", token)["game_level_detail"]["score"].print(),
              R"({"highest":1300,"difficulty":{"current":1,"max":3},"time_trained":60,"wins":2,)"
              R"("top":[1300,700],"recent":[1300,700]})");

    std::vector<std::string> cards;
    const Json next = get("game/102/level_details", token)["game_level_detail"];
    for (const Json& card : next["final_victory_cards"].items())
        cards.push_back(format("{} {}", card["victory_card"]["slug"].text(), card["current_count"].text()));
    // star_collector reads one more than the stars kept: the 3 from the better win on 101 give 4.
    // The 1 star of the second win is not added.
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

    // Moves the win two days back in the server's own file, so that it lies before today at any
    // hour. Until then the win leaves the list as it was.
    server::Database(server.dataFolder() + "/tolvan.sqlite")
        .run("UPDATE results SET finished_at = datetime('now', '-2 days')");
    EXPECT_THAT(suggested(), testing::Not(testing::Contains(101)));
}

TEST_F(ServerResults, TheRankingListsEachChildsBestScore) {
    const std::string early = server.signUp();
    const std::string late = server.signUp();
    win(early, 101, 500, 1);
    win(early, 101, 800, 1);
    // An equal score ranks behind the one that was there first, so 800 against 800 gives place 2.
    EXPECT_EQ(win(late, 101, 800, 1)["final_ranking"]["current_user"]["ranking"].integer(), 2);

    const Json end = win(late, 101, 1250, 3);
    EXPECT_EQ(end["final_ranking"]["top"].print(),
              R"([{"user_id":2,"username":"Explorer 2","score_value":1250},)"
              R"({"user_id":1,"username":"Explorer 1","score_value":800}])");
    // Nine is three levels of three stars. The 3 is the better of the two wins on 101, not their
    // sum of 4.
    EXPECT_EQ(end["proficiency_block"]["sub_title"].string(), "3 of 9 stars");
}

TEST_F(ServerResults, ScoresAndStarsAreCompletedFromTheRules) {
    // 700 + 200 for time + 150 for the one perfect section, which is worth two stars.
    const std::string token = server.signUp();
    // The upload gives neither star_count nor a total. minimum_steps stands among the marks too
    // but adds nothing to the 1050.
    post("game/level_result", R"({"game_id":101,
        "game_attempt_data":{"passed":true,"marks":{"normal":700,"remaining_time":200,"minimum_steps":4}},
        "sections":[{"items":[{"option_attempt_data":{"passed":true}}]},
                    {"items":[{"option_attempt_data":{"passed":true}},{"option_attempt_data":{"passed":false}}]}]})",
         token);
    const Json level = get("game/101/level_details", token)["game_level_detail"];
    EXPECT_EQ(level["score"]["highest"].integer(), 1050);
    EXPECT_EQ(level["star_count"].integer(), 2);

    // Values outside the range are brought to its nearest end: -5 becomes 0 and 99 becomes 3.
    win(token, 102, -5, 99);
    const Json wild = get("game/102/level_details", token)["game_level_detail"];
    EXPECT_EQ(wild["score"]["highest"].integer(), 0);
    EXPECT_EQ(wild["star_count"].integer(), 3);
}

TEST_F(ServerResults, TheKeptScoreAndStarsAreThoseOfTheEndPage) {
    const auto marks = [](int stars, const std::string& marks) {
        return format(R"("game_attempt_data":{{"passed":true,"star_count":{},"marks":{{{}}}}})", stars,
                      marks);
    };
    const auto bullseye = [](int id) {
        return format(R"({{"id":{},"section_attempt_data":{{"marks":{{"normal":100,"actual_answer":25}}}}}})",
                      id);
    };
    // Each as its game uploads it, with the score and stars that its end page showed.
    const struct {
        const char* game;
        int level;
        std::string upload;
        // The totals in order: 400 + 100 + 4 * 25 + 89 = 689, 645 + 150 = 795, 400 + 70 + 20 = 490
        // and 300 + 90 + 300 = 690. The last two upload 2 stars and must end with 3.
        int score, stars;
    } wins[] = {
        // Four bullseyes of 25, which the end page counts once in the score and once as a bonus.
        {"estimation", 501,
         format(R"({{"game_id":501,{},"sections":[{},{},{},{}]}})",
                marks(3, R"("normal":400,"actual_answer":100,"remaining_time":89)"), bullseye(1), bullseye(2),
                bullseye(3), bullseye(4)),
         689, 3},
        // "normal" holds the speedy points already.
        {"refinement", 1001,
         format(R"({{"game_id":1001,{}}})", marks(3, R"("normal":645,"speedy":145,"remaining_lives":150)")),
         795, 3},
        // Their own stars leave the lives or the speedy points out, and must beat a threshold.
        {"agility", 601,
         format(R"({{"game_id":601,{}}})", marks(2, R"("normal":400,"speedy":70,"remaining_lives":20)")), 490,
         3},
        {"division", 301,
         format(R"({{"game_id":301,{}}})", marks(2, R"("normal":300,"speedy":90,"remaining_lives":300)")),
         690, 3},
    };
    const std::string token = server.signUp();
    const std::string rival = server.signUp();
    int stars = 0;
    for (const auto& won : wins) {
        SCOPED_TRACE(won.game);
        win(rival, won.level, 1, 1);
        EXPECT_EQ(post("game/level_result", won.upload,
                       token)["game_end"]["final_ranking"]["current_user"]["details"]["score_value"]
                      .integer(),
                  won.score);
        // The same win again leaves the child once on the leaderboard.
        const Json end = post("game/level_result", won.upload, token)["game_end"];
        std::vector<std::string> leaders;
        for (const Json& leader : end["final_ranking"]["top"].items())
            leaders.push_back(format("{} {}", leader["user_id"].text(), leader["score_value"].text()));
        EXPECT_THAT(leaders, testing::ElementsAre(format("1 {}", won.score), "2 1"));
        // Counted once for each level although the level was won twice; the star_collector check
        // below depends on that.
        stars += won.stars;
    }
    const auto expectAsShown = [&] {
        for (const auto& won : wins) {
            const Json level = get(format("game/{}/level_details", won.level), token)["game_level_detail"];
            EXPECT_EQ(level["score"]["highest"].integer(), won.score) << won.game;
            EXPECT_EQ(level["star_count"].integer(), won.stars) << won.game;
            EXPECT_EQ(level["score_small"]["ranking"].integer(), 1) << won.game;
        }
        const Json cards = get("game/102/level_details", token)["game_level_detail"]["final_victory_cards"];
        EXPECT_EQ(cards[2]["victory_card"]["slug"].string(), "star_collector");
        EXPECT_EQ(cards[2]["current_count"].integer(), stars + 1);
    };
    expectAsShown();

    // A data folder of the server before this one holds the scores and stars that it read otherwise.
    server.stop();
    // With score and stars overwritten by 1 and best_scores gone, only the stored uploads can give
    // the right numbers back. The temporary database is destroyed at the end of the statement,
    // before the server starts again.
    server::Database(server.dataFolder() + "/tolvan.sqlite")
        .script("UPDATE results SET score = 1, stars = 1; DROP TABLE best_scores; PRAGMA user_version = 0");
    server.start();
    expectAsShown();
}

TEST_F(ServerResults, AnEarlierDataFolderKeepsItsStandingsWhichNeedNoRescanOfEveryResult) {
    const std::string token = server.signUp();
    win(token, 101, 900, 2);
    std::vector<int> levels;
    const Json road = get("map", token);
    for (const Json& chapter : road["level_map"]["chapters"].items())
        for (const Json& level : chapter["activities"].items())
            levels.push_back(level["id"].integer().value());
    const auto quickestMap = [&] {
        auto quickest = std::chrono::steady_clock::duration::max();
        // The quickest of five runs leaves out delays that other work on the machine causes.
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(server.request("GET", "map", token).status, 200);
            quickest = std::min(quickest, std::chrono::steady_clock::now() - start);
        }
        return quickest;
    };
    const auto few = quickestMap();

    // 200,000 results of 1,000 other children, as the server before this one stored them.
    constexpr int children = 1000;
    constexpr int results = 200'000;
    server.stop();
    {
        server::Database database(server.dataFolder() + "/tolvan.sqlite");
        // One transaction holds 201,000 inserts; with a commit for each, SQLite would have to wait
        // for the disk that many times.
        server::Database::Transaction transaction(database);
        // The signed-up child is user 1, so these get the ids 2 to 1001, which the results below
        // assume.
        for (int child = 0; child < children; ++child)
            database.run("INSERT INTO users (phone) VALUES (?)", {format("777{:07}", child)});
        // Each round of 1,000 results gives every child one result on the same level, and the next
        // round takes the next level. Result 1001 is the second of user 3, on levels[1], with 1001
        // * 7919 % 1800 = 1519 points.
        for (int result = 0; result < results; ++result)
            database.run(
                "INSERT INTO results (user_id, level_id, passed, score, stars, seconds, body) "
                "VALUES (?, ?, 1, ?, 1, 30, '{}')",
                {2 + result % children, levels[result / children % levels.size()], result * 7919LL % 1800});
        database.run("PRAGMA user_version = 0");
        transaction.commit();
    }
    server.start();
    int ahead = 0;
    // Works out the expected place without the server, from the same formulas: ahead counts the
    // children whose best on 101 beats 900. One without a result on 101 stays at -1, and a tie is
    // not ahead.
    for (int child = 0; child < children; ++child) {
        int best = -1;
        for (int result = child; result < results; result += children)
            if (levels[result / children % levels.size()] == 101)
                best = std::max(best, static_cast<int>(result * 7919LL % 1800));
        ahead += best > 900;
    }
    // With nobody ahead, place 1 would be right even if the older results were ignored.
    ASSERT_GT(ahead, 0);
    const Json map = get("map?topic_id=1", token)["level_map"];
    EXPECT_EQ(map["chapters"][0]["activities"][0]["score_small"]["ranking"].integer(), ahead + 1);
    const Json end = win(token, 101, 1900, 3);
    EXPECT_EQ(end["final_ranking"]["top"][0]["user_id"].integer(), 1);
    EXPECT_EQ(end["final_ranking"]["current_user"]["ranking"].integer(), 1);
    EXPECT_EQ(get("game/101/level_details", token)["game_level_detail"]["score_small"]["ranking"].integer(),
              1);

    const auto many = quickestMap();
    // If few is 5 ms, the limit is 70 ms; the fixed 50 ms keeps tiny timings from failing by
    // chance.
    EXPECT_LT(many, 4 * few + std::chrono::milliseconds(50))
        << "the map took " << std::chrono::duration<double>(many).count() << " s at " << results
        << " results";
}

} // namespace
} // namespace tolvan
