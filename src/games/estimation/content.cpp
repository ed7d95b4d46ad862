/*
 * Turns a level's JSON document into an EstimationModal and rejects one that the game could not
 * play. When the frame announces its data, JsonDataFeeder checks the score rules first and then
 * parses the document. ExtractEstimationJson reads the sections in order, and each passes through
 * readSection and readLine, where a failed require ends the whole reading.
 */
#include "games/estimation/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

namespace tolvan::estimation {
namespace {

using Keys = EstimationModal;

// A fraction is dropped, so 7.9 is read as 7.
int integerAt(const Json& json, std::string_view key) {
    require(json[key].isNumber(), format("\"{}\" is not a number", key));
    return truncate(json[key].number());
}

// A missing gap becomes 0, which markOf takes as no marks of that kind. A gap that is present but
// not a number still fails.
int gapAt(const Json& gaps, std::string_view key) {
    return gaps[key].isNull() ? 0 : integerAt(gaps, key);
}

// Halves doubled backslashes, so \\frac becomes \frac. Null gives an empty text.
std::string formula(const Json& json) {
    return json.isNull() ? "" : replaceAll(json.text(), R"(\\)", R"(\)");
}

/// Turns each backslash and "n" into a line break, except where they begin the command \neq.
std::string withLineBreaks(std::string text) {
    for (auto at = text.find(R"(\n)"); at != std::string::npos; at = text.find(R"(\n)", at + 1)) {
        const std::string_view rest = std::string_view(text).substr(at);
        // A break may stand right before a word such as "equal", which also begins with "eq". So
        // \neq stays a command, while \nequal becomes a line break and "equal".
        if (!rest.starts_with(R"(\neq)") || rest.starts_with(R"(\nequ)"))
            text.replace(at, 2, "\n");
    }
    return text;
}

/// The note as the document spells it, with escaped backslashes and quotes made plain. Any other
/// backslash belongs to its maths.
std::string noteText(const Json& json) {
    if (!json.isString())
        return json.isNull() ? "" : json.text();
    // Printing restores the JSON escapes, so a real line break shows up as a backslash and "n",
    // which withLineBreaks turns back into a break. The loop leaves out the quotes at both ends.
    const std::string spelled = json.print();
    std::string text;
    for (std::size_t at = 1; at + 1 < spelled.size(); ++at) {
        // Skipping the first of the pair lets the second be copied unexamined, so two backslashes
        // yield one and the copied one cannot begin another pair.
        if (spelled[at] == '\\' && (spelled[at + 1] == '\\' || spelled[at + 1] == '"'))
            ++at;
        text += spelled[at];
    }
    return withLineBreaks(std::move(text));
}

number_line readLine(const Json& json) {
    const Json& gaps = json[Keys::MARKERGAPE];
    require(gaps.isObject(), "a line has no marker gaps");
    number_line line;
    line.MG = {gapAt(gaps, Keys::BIG), gapAt(gaps, Keys::SMALL), gapAt(gaps, Keys::TINY)};
    for (const Json& label : json[Keys::DISPLAY].items())
        line.display.push_back({integerAt(label, Keys::INDEX), formula(label[Keys::DISPLAY])});
    const Json& right = json[Keys::ANSWER];
    line.ans = {integerAt(right, Keys::INDEX), formula(right[Keys::TITLE]), formula(right[Keys::SUN_TITLE])};

    // This must come before the checks below, because lastIndex() reads the last label.
    require(!line.display.empty(), "a line has no labels");
    require(line.lastIndex() > 0 && line.lastIndex() <= mostObjects, "a line has no length, or far too much");
    // Both ends of the line are allowed as answers. With labels at 0, 10 and 20, the range is 0 to
    // 20.
    require(line.ans.Index >= 0 && line.ans.Index <= line.lastIndex(), "an answer is not on its line");
    return line;
}

EstimationSections readSection(const Json& json) {
    const std::optional<int> id = json[Keys::QUESTIONID].integer();
    require(id && !json[Keys::QUESTION].isNull(), "a section has no id or no question");
    return {.id = *id,
            .question = withLineBreaks(formula(json[Keys::QUESTION])),
            .audio_url = json[Keys::AUDIO_URL].string(),
            .tips = formula(json[Keys::TIPS]),
            .hint_structure = HintController::parseJsonObject(json),
            .n_line = readLine(json[Keys::NUMBER_LINE]),
            .post_submit_text = noteText(json["post_submit_text"])};
}

} // namespace

EstimationModal ExtractEstimationJson(const Json& json) {
    EstimationModal content;
    content.gameid = integerAt(json, Keys::GAMEID);
    // The total is checked but not kept; the countdown takes its length from the score rules.
    require(json[Keys::TIME][Keys::TOTAL].isNumber(), "its total time is not a number");
    for (const Json& section : json[Keys::SECTIONS].items())
        content.sections.push_back(readSection(section));
    require(!content.sections.empty(), "it has no sections");
    return content;
}

void EstimationJson::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &EstimationJson::JsonDataFeeder);
}

void EstimationJson::JsonDataFeeder() {
    readLevelContent([this] {
        require(scoreRules().limiter.questions <= mostObjects, "it asks for far too many right answers");
        require(scoreRules().limiter.time.per_game > 0, "it allows no time");
        // EM is assigned after the whole document has been read, so a failure leaves it as it was.
        EM = ExtractEstimationJson(Json::parse(ExtractGameStartPage::Instance->GameJson));
    });
}

} // namespace tolvan::estimation
