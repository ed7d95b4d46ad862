/*
 * Changes level files of a local server one member at a time and checks what is then served:
 * merged score rules, addresses of voices and pictures, and staged dialogues. Malformed files must
 * be refused with a message that names the trouble. The last test needs no server and compares
 * formulas with the words they are spoken in.
 */
#include "server/voice/speakable.h"
#include "server_fixture.h"

#include <filesystem>

namespace tolvan {
namespace {

using testing::HasSubstr;

class ServerCurriculum : public ServerTest {
protected:
    /// Level 101 as it is served with one member of its file replaced.
    Json servedWith(std::string_view key, std::string_view value) {
        // The value is JSON text, so a string has to bring its own quotes.
        server.alterLevel(101, [&](Json& file) { file.add(key, Json::parse(value)); });
        return server.levelDetails(101)["game_level_detail"];
    }

    LocalServer::Answer fetch(const Json& url) { return server.request("GET", url.string()); }
};

TEST_F(ServerCurriculum, RulesAreMergedOverTheirBases) {
    const Json rules =
        servedWith("rules", R"({"base":"conversion","limiter":{"time":{"per_game":9}}})")["score_algo"];
    // Merging goes down member by member: per_game becomes 9 while per_question keeps the 30 of
    // the base, and "base" itself is not served.
    EXPECT_EQ(rules["limiter"]["time"].print(), R"({"per_question":30,"per_game":9})");
    EXPECT_EQ(rules["marks"]["completed_set"].integer(), 150);
    EXPECT_FALSE(rules.has("base"));
}

TEST_F(ServerCurriculum, QuestionsAndHintsAreVoicedUnlessSilenced) {
    const Json content =
        servedWith("question_input", R"({"question":"Pop!","questions":[{"id":1}],"sections":[
        {"question":"Pop!","audio_url":"auto","hint_structure":{"pages":[{"lines":["A","B"],"audios":[""]}]}},
        {"question":"Hush","audio_url":""}]})")["question_input"];
    EXPECT_EQ(content["id"].integer(), 101);
    // The question has no audio_url and gets a voice all the same, and "auto" does likewise; only
    // an empty string keeps a text silent.
    EXPECT_THAT(content["audio_url"].string(), testing::EndsWith(".mp3"));
    EXPECT_EQ(content["questions"][0]["audio_url"].string(), content["audio_url"].string());
    EXPECT_EQ(content["sections"][0]["audio_url"].string(), content["audio_url"].string());
    EXPECT_EQ(content["sections"][1]["audio_url"].string(), "");
    // The page has two lines but one audio. The first stays silent because its entry is empty, and
    // the second is voiced because it has none.
    const Json& audios = content["sections"][0]["hint_structure"]["pages"][0]["audios"];
    EXPECT_EQ(audios[0].string(), "");
    EXPECT_EQ(fetch(audios[1]).status, 200);
}

TEST_F(ServerCurriculum, DialoguesAreStagedDressedAndSpokenInTwoVoices) {
    const Json lines = servedWith("intro", R"([
        {"speaker":"Quarn","text":"Hello","animation":"bow","outfit":"quarn_archer"},
        {"speaker":"Zarel","text":"Hello","picture":"fraction_tower"},
        {"speaker":"Quarn","text":"Bye"}])")["intro_character_discussion"]["character_dialogs"];
    EXPECT_EQ(lines[0]["position"].string(), "left");
    EXPECT_EQ(lines[1]["position"].string(), "right");
    EXPECT_EQ(lines[0]["left_weapon"]["name"].string(), "Bow");
    // The third line names neither outfit nor animation. The bow is still there, but it has moved
    // from left_weapon to right_weapon.
    EXPECT_EQ(lines[2]["left_weapon"]["name"].string(), "");
    EXPECT_EQ(lines[2]["right_weapon"]["name"].string(), "Bow");
    EXPECT_EQ(lines[1]["helmet"]["name"].string(), "WizardHat");
    EXPECT_TRUE(fetch(lines[1]["image_url"]).body.starts_with("\x89PNG"));

    const std::string child = fetch(lines[0]["audio_url"]).body;
    EXPECT_TRUE(child.starts_with("\xFF\xF3"));
    EXPECT_GT(child.size(), 2000u);
    // Both lines say "Hello", so a difference in sound can come only from the speaker, while the
    // same address gives the same bytes each time.
    EXPECT_TRUE(child != fetch(lines[1]["audio_url"]).body);
    EXPECT_TRUE(child == fetch(lines[0]["audio_url"]).body);

    // Voices and pictures are served beside /api, not below it, so the address is cut there.
    const std::string origin = server.apiUrl().substr(0, server.apiUrl().find("/api"));
    // %2e%2e is an encoded "..", which must not lead out of the folder to the database or the
    // level files.
    for (const char* path :
         {"/voices/hello.mp3", "/voices/%2e%2e/tolvan.sqlite", "/pictures/%2e%2e/games.json"})
        EXPECT_EQ(fetch(origin + path).status, 404) << path;
}

TEST_F(ServerCurriculum, EverySharedDialogueCanEndALevel) {
    // On Linux this link leads to the running program, so the dialogues are found beside it
    // whatever the working directory is.
    const auto folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "curriculum/dialogues";
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // Held as Json so that print() adds the quotes that servedWith needs.
        const Json name = file.path().stem().string();
        const Json lines =
            servedWith("success", name.print())["success_character_discussion"]["character_dialogs"];
        EXPECT_NE(lines[lines.size() - 1]["comment"].string(), "") << name.print();
    }
}

TEST(ServerStart, AMalformedLevelStopsItWithAReason) {
    const struct {
        const char *key, *value, *reason;
    } cases[] = {
        {"id", "102", "another level has the id 102"},
        {"topic", R"("cooking")", R"(fraction_tower.json: there is no topic "cooking")"},
        {"titel", R"("x")", R"(unknown key "titel")"},
        {"background_area", R"("moon")", R"("background_area" must be one of)"},
        {"rules", R"({"limiter":{"life":1}})", R"(unknown score rule "life")"},
        {"fail", R"("missing")", "dialogues/missing.json"},
        {"intro", R"([{"speaker":"Zarel","text":"x","picture":"no"}])",
         R"(in "intro": there is no picture "no")"},
    };
    // Each case gets its own server, so the bad value of one cannot be what stops the next.
    for (const auto& bad : cases) {
        LocalServer server;
        const auto alter = [&] {
            server.alterLevel(101, [&](Json& file) { file.add(bad.key, Json::parse(bad.value)); });
        };
        EXPECT_THAT(alter, testing::ThrowsMessage<std::exception>(HasSubstr(bad.reason)));
    }
    LocalServer server;
    EXPECT_THAT([&] { server.putFile("levels/conversion/torn.json", R"({"id":)"); },
                testing::ThrowsMessage<std::exception>(HasSubstr("torn.json is not valid JSON")));
}

TEST(Speakable, SaysFormulasAsATeacherWould) {
    // Small differences decide the reading. "1 half kilogram" is singular but "2500 grams" plural;
    // "2:3" becomes "2 to 3" while the colon of "Step 1:" stays; "x-y" is a subtraction but
    // "twenty-one" keeps its hyphen; "1 m" becomes a meter while "2m" only gains a space. The last
    // formula breaks off and is still read as far as it goes, as "1 over".
    const std::pair<const char*, const char*> cases[] = {
        {R"(\frac{3}{4} of ₹80)", "3 quarters of 80 rupees"},
        {R"(2\frac{1}{2} kg = 2500 g.)", "2 and 1 half kilogram equals 2500 grams."},
        {R"(\frac{x+1}{12} \times 3^2 \div 2^{10})",
         "x plus 1 over 12 times 3 squared divided by 2 to the power 10"},
        {"25% of Rs. 1,200 = ?", "25 percent of 1,200 rupees equals what?"},
        {"Step 1: 2:3 = 4 : 6", "Step 1: 2 to 3 equals 4 to 6"},
        {"2m - 1 m, at 5 km/h", "2 m minus 1 meter, at 5 kilometers per hour"},
        {"It’s twenty-one, x-y ≤ 3/5", "It's twenty-one, x minus y is at most 3 fifths"},
        {R"(\sqrt{9} \frac{1)", "the square root of 9 1 over"},
    };
    for (const auto& [source, words] : cases)
        EXPECT_EQ(server::speakable(source), words);
}

} // namespace
} // namespace tolvan
