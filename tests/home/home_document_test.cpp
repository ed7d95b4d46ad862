/*
 * Checks how the JSON text of a home document becomes a model under two readings, Reading::Home
 * and Reading::Map. Both tests start from one complete sample: the first reads it as it stands and
 * looks at single fields, the second swaps one fragment of its text at a time and asks whether a
 * model comes back at all.
 */
#include "home/home_document.h"

#include "engine/base/strings.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

constexpr std::string_view sample = R"({"level_map":{
    "id":4,"current_level":{"level_id":11,"jump":false},"username":"asha","first_name":"Asha",
    "last_name":"Rao","email":"a@b.cd","sex":"Female",
    "standard":{"id":5,"name":"Five","slug":"five","sequence":5},"suggested_games":[],
    "chapters":[{"sequence_standard":"1","name":"Fractions","slug":"fractions","activities":[
        {"id":11,"name":"n","slug":"s","title":"Halves","sub_title":null,"sequence":"1","image_url":"",
         "enabled":"True","game":{"id":2,"name":"Division","slug":"division"},
         "score_small":{"highest":70,"difficulty":{"current":2,"max":5},"ranking":1.5},
         "practice_mode":"learning","nature_effect":"rain","background_area":"hills","star_count":2}]}]}})";

// The edit is made on the text before it is parsed, so a fragment has to occur in the sample
// exactly as spelled there, spaces included; one that does not occur would leave the document
// whole.
std::optional<HomePageModal> readWith(std::string_view from, std::string_view to, Reading reading) {
    return readHomeDocument(Json::parse(replaceAll(sample, from, to)), reading);
}

TEST(HomeDocument, FillsTheModel) {
    const HomePageModal model = readHomeDocument(Json::parse(sample), Reading::Map).value();
    EXPECT_EQ(model.first_name + model.last_name + model.gender, "AshaRaoFemale");
    EXPECT_EQ(model.current_level.level_id, 11);
    const Games& level = model.chapters.at(0).activities.at(0);
    // The sample has a JSON null here, and it reads as the word null, not as an empty string.
    EXPECT_EQ(level.sub_title, "null");
    // The sample gives this as the string "True", not as a JSON boolean.
    EXPECT_TRUE(level.enabled);
    EXPECT_EQ(level.game.slug, "division");
    EXPECT_EQ(level.score_small.ranking, 1.5f);
    EXPECT_EQ(level.star_count, 2);
}

TEST(HomeDocument, IsReadWholeOrNotAtAll) {
    struct Case {
        const char* from;
        const char* to;
        bool home;
        bool map;
    };
    // Renaming a key to "other" stands for leaving it out. A string for jump or a lost
    // background_area stops the Map reading alone, while a wrong type inside score_small stops
    // both.
    const Case cases[] = {
        {R"("star_count":2)", R"("star_count":null)", true, true},
        {R"("jump":false)", R"("jump":"false")", true, false},
        {R"("background_area")", R"("other")", true, false},
        {R"("highest":70)", R"("highest":"70")", false, false},
        {R"("ranking":1.5)", R"("ranking":null)", false, false},
        {R"("email")", R"("other")", false, false},
        {R"("level_map")", R"("other")", false, false},
    };
    for (const Case& change : cases) {
        EXPECT_EQ(readWith(change.from, change.to, Reading::Home).has_value(), change.home) << change.from;
        EXPECT_EQ(readWith(change.from, change.to, Reading::Map).has_value(), change.map) << change.from;
    }
}

} // namespace
} // namespace tolvan
