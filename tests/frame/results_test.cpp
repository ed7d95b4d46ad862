/*
 * Checks the data behind the results pages without building a scene: which fields of a game's
 * record are uploaded and in what order, how scores fill the graph, and how a hint document is
 * read. The upload tests run one small record through different masks and compare the JSON that
 * comes out.
 */
#include "frame/end/data_validator.h"
#include "frame/hints/hint_controller.h"
#include "frame/report/score_graph.h"

#include <gtest/gtest.h>

namespace tolvan {
namespace {

using Keys = std::vector<std::string>;

// The same section stands in both lists, so a difference between the two in the upload comes from
// how each list is treated, not from the data.
GameData sampleTree() {
    const EndGameSection section{
        .id = 7, .items = {{.id = 1}}, .faces = {{.key = "a"}}, .blocks = {{.id = 2}, {.id = 3}}};
    return {.game_id = 57, .pairs = {section}, .sections = {section}};
}

TEST(UploadMasks, FreshOnesDropOnlyTheMarksAndGiveTheServersKeyOrder) {
    const Json upload = DataValidator().prune(sampleTree());
    EXPECT_EQ(upload.keys(), (Keys{"game_id", "game_attempt_data", "pairs", "sections"}));
    // The same fields come in a different order for pairs and sections, so both orders are spelled
    // out.
    EXPECT_EQ(upload["pairs"][0].keys(),
              (Keys{"id", "attempted_option", "items", "faces", "blocks", "section_attempt_data"}));
    EXPECT_EQ(upload["sections"][0].keys(),
              (Keys{"id", "attempted_option", "items", "section_attempt_data", "blocks", "faces"}));
    EXPECT_EQ(upload["game_attempt_data"].size(), 8u);
    EXPECT_FALSE(upload["sections"][0]["items"][0]["option_attempt_data"].has("marks"));
    EXPECT_TRUE(upload["pairs"][0]["items"][0]["option_attempt_data"].has("marks"))
        << "a pair's lists are not pruned";
}

TEST(UploadMasks, EachPrunesItsOwnKindOfElement) {
    // Starts from masks that keep everything, so what is missing below is due to the four switches
    // alone.
    DataValidator masks = DataValidator::keepAll();
    masks.IsPair = false;
    masks.Blocks.Issection_attempt_data = false;
    masks.Faces.section_attempt_data.passed = false;
    masks.game_attempt_data.section_attempt_data.marks.compelete_set = false;
    const Json upload = masks.prune(sampleTree());
    const Json& section = upload["sections"][0];
    EXPECT_FALSE(upload.has("pairs"));
    // Switching off the whole record leaves just the id, while the faces below lose a single field
    // of theirs.
    EXPECT_EQ(section["blocks"].print(), R"([{"id":2},{"id":3}])");
    EXPECT_FALSE(section["faces"][0]["section_attempt_data"].has("passed"));
    EXPECT_FALSE(upload["game_attempt_data"]["marks"].has("complete_set"));
    // The game's mask dropped one of its own marks; the section's ten are untouched by it.
    EXPECT_EQ(section["section_attempt_data"]["marks"].size(), 10u);
}

TEST(ScoreGraph, HoldsTheLastNineScoresAndThisOne) {
    // Eleven slots: a leading 0, nine for earlier scores, filled up with zeros on the left, and
    // this score last. Of the eleven earlier scores in the second case, 1 and 2 fall out.
    EXPECT_EQ(scoreSlots({10, 20, 30}, 60), (ScoreSlots{0, 0, 0, 0, 0, 0, 0, 10, 20, 30, 60}));
    EXPECT_EQ(scoreSlots({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 12),
              (ScoreSlots{0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(std::tuple(pointHeight(0, 60), pointHeight(10, 60), pointHeight(30, 60)),
              std::tuple(0, 75, 100));
}

TEST(HintDocument, GivesSingleBackslashesAndSurvivesMissingKeys) {
    const auto parse = [](const char* question) {
        return HintController::parseJsonObject(Json::parse(question));
    };
    // The raw string holds two backslashes, which JSON reads as one; the expected text is one
    // backslash as well.
    EXPECT_EQ(parse(R"({"hint_structure": {"pages": [{"lines": ["\\frac{1}{2}"]}]}})").pages.at(0).lines,
              Keys{"\\frac{1}{2}"});
    // A missing key, a null and a number in place of a list all give an empty document instead of
    // an error.
    for (const char* question : {"{}", R"({"hint_structure": null})", R"({"hint_structure": {"pages": 3}})"})
        EXPECT_TRUE(parse(question).pages.empty());
}

} // namespace
} // namespace tolvan
