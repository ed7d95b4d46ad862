/*
 * Turns a level's JSON into questions, a time limit and a number of lives. Each reader checks its
 * values with require() as it goes, so that the game can count on at least one question, at least
 * one option in each, and a positive time.
 */
#include "games/agility/content.h"

#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tolvan::agility {
namespace {

/// Line breaks come first, as stored levels expect, so no command that starts with n can be written.
std::string cleaned(const Json& text) {
    // A stored \\nu thus ends up as a backslash, a line break and a u, while \\pi becomes \pi.
    return replaceAll(replaceAll(text.text(), R"(\n)", "\n"), R"(\\)", R"(\)");
}

int readShort(const Json& number) {
    // A missing number fails just like one outside 16 bits: 32767 passes and 32768 does not.
    const std::optional<int> value = number.integer();
    require(value && std::in_range<std::int16_t>(*value), "an id or a count is missing or out of range");
    return *value;
}

QuestionModel readQuestion(const Json& section) {
    using Keys = QuestionModel;
    const std::string note = cleaned(section["post_submit_text"]);
    require(!section[Keys::QUESTION].isNull(), "a section has no question");
    QuestionModel model{.id = readShort(section[Keys::ID]),
                        .question = cleaned(section[Keys::QUESTION]),
                        .options = {},
                        .post_submit_text = note == "null" ? "" : note,
                        .hint_structure = HintController::parseJsonObject(section)};
    for (const Json& option : section[Keys::OPTIONS].items()) {
        require(!option[Keys::ANSWER].isNull(), "an option has no answer");
        model.options.push_back({cleaned(option[Keys::ANSWER]),
                                 option[Keys::CORRECT].boolean().value_or(false),
                                 readShort(option[Keys::ID])});
    }
    require(!model.options.empty() && model.options.size() <= mostObjects,
            "a question has no options, or far too many");
    return model;
}

} // namespace

// The first option marked correct wins. With none marked the result is -1, which no tapped
// position equals, so each answer counts as wrong and no option is revealed.
int QuestionModel::correctAnsIndex() const {
    const auto right = std::ranges::find_if(options, &Options::correct);
    return right == options.end() ? -1 : static_cast<int>(right - options.begin());
}

std::vector<QuestionModel> readQuestions(const Json& content) {
    // The format demands this count, though nothing depends on it.
    readShort(content[QuestionModel::CORRECT_COUNT]);
    std::vector<QuestionModel> questions;
    for (const Json& section : content[QuestionModel::SECTION].items())
        questions.push_back(readQuestion(section));
    require(!questions.empty(), "it has no questions");
    return questions;
}

int readHintTime(const Json& content) {
    const int hintTime = content["time"][QuestionModel::HINT].integer().value_or(0);
    // The plane's falling speed is a distance divided by hintTime, so zero cannot be let through.
    require(hintTime > 0, "it allows no time for a question");
    return hintTime;
}

int roundLives(float lives) {
    require(lives <= mostObjects, "it has far too many lives");
    // Halves go to the even neighbour in the default rounding mode, so 2.5 gives 2 and 3.5 gives
    // 4. Negative numbers end as 0, and a NaN has already failed the comparison above.
    return std::max(truncate(std::nearbyint(lives)), 0);
}

} // namespace tolvan::agility
