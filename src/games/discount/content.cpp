/*
 * Turns the level's JSON into sections and refuses a document that the game could not play to its
 * end. GetDataFromJson runs when the frame announces the data; it checks the lives, parses the
 * text and hands the tree to GetJsonData, which goes down through readSection to readOption. A
 * failed check at any depth abandons the whole document, so no half-read section is ever stored.
 * Listeners of onRead may therefore rely on filled sections with cards numbered from 1.
 */
#include "games/discount/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"

#include <algorithm>

namespace tolvan::discount {
namespace {

namespace DiscountJsonModel {
constexpr std::string_view GAMEID = "id", TITLE = "title", LIVES = "lives", SECTIONS = "sections";
constexpr std::string_view TIME = "time", TOTAL = "total", SECTION = "section";
constexpr std::string_view ID = "id", QUESTIONS = "question", AUDIO_URL = "audio_url", HINT = "hint";
constexpr std::string_view ITEMS = "options", OPTIONID = "id", UPPER = "upper", LOWER = "lower";
constexpr std::string_view ATTEMPTED = "attempted", SEQUENCE = "sequence";
} // namespace DiscountJsonModel

using namespace DiscountJsonModel;

// Tells a missing key apart from an empty value: an empty lower text passes, and that is what
// makes a money card.
const Json& member(const Json& node, std::string_view key) {
    require(node.has(key), format("\"{}\" is missing", key));
    return node[key];
}

/// Given as a number or as a string of digits.
int wholeNumber(const Json& node, std::string_view key) {
    const std::optional<int> number = node[key].integer();
    require(number.has_value(), format("\"{}\" is no whole number", key));
    return *number;
}

// Two backslashes in the parsed text become one, so \\frac reaches the label as \frac.
std::string mathsText(const Json& node, std::string_view key) {
    return replaceAll(member(node, key).text(), R"(\\)", R"(\)");
}

Items readOption(const Json& option) {
    // Stricter than wholeNumber, which would also take a string of digits, as it still does for
    // the sequence.
    require(option[OPTIONID].isNumber(), "an option's id is no number");
    return {wholeNumber(option, OPTIONID), mathsText(option, UPPER), mathsText(option, LOWER),
            mathsText(option, ATTEMPTED), wholeNumber(option, SEQUENCE)};
}

/// Cards are taken in the order 1, 2 and so on, so a section with a number missing or twice cannot be
/// finished.
bool takenInOrder(const std::vector<Items>& items) {
    std::vector<int> order;
    for (const Items& item : items)
        order.push_back(item.Sequence);
    // Sorted, the numbers must equal their index plus one. 3, 1, 2 passes; 1, 2, 2 fails at index
    // 2, where 3 is due. An empty list passes too, so readSection refuses that case beforehand.
    std::ranges::sort(order);
    for (std::size_t place = 0; place < order.size(); ++place)
        if (order[place] != static_cast<int>(place) + 1)
            return false;
    return true;
}

SectionsOfDiscount readSection(const Json& source) {
    SectionsOfDiscount section;
    section.Id = wholeNumber(source, ID);
    section.Question = member(source, QUESTIONS).text();
    // Optional, unlike the question: anything but a string becomes an empty address instead of an
    // error.
    section.AudioUrl = source[AUDIO_URL].isString() ? source[AUDIO_URL].text() : "";
    section.hint_structure = HintController::parseJsonObject(source);
    require(source.has(HINT), "a section has no hint text");
    for (const Json& option : source[ITEMS].items())
        section.ItemsList.push_back(readOption(option));
    require(!section.ItemsList.empty() && section.ItemsList.size() <= mostCards,
            "a section has no cards, or too many");
    require(takenInOrder(section.ItemsList), "a section's cards are not numbered 1, 2 and so on");
    return section;
}

} // namespace

std::vector<SectionsOfDiscount> GetJsonData(const Json& tree) {
    // The format demands these, though lives and time are taken from the score rules.
    require(tree[GAMEID].isNumber() && tree.has(TITLE) && tree[LIVES].integer() &&
                tree[TIME][TOTAL].integer() && tree[TIME][SECTION].integer(),
            "its id, title, lives or time is missing");
    std::vector<SectionsOfDiscount> sections;
    for (const Json& section : tree[SECTIONS].items())
        sections.push_back(readSection(section));
    require(!sections.empty(), "it has no sections");
    return sections;
}

void DiscountJson::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &DiscountJson::GetDataFromJson);
}

void DiscountJson::GetDataFromJson() {
    const bool playable = readLevelContent([this] {
        const float lives = scoreRules().limiter.lives;
        // The manager truncates the lives to a whole number, so the lower bound of 1 keeps a level
        // from starting with none.
        require(lives >= 1 && lives <= mostObjects, "it gives no lives, or far too many");
        // Assigned only once the whole tree has been read; a throw leaves the earlier sections as
        // they were.
        m_Sections = GetJsonData(Json::parse(ExtractGameStartPage::Instance->GameJson));
    });
    if (playable)
        onRead.raise();
}

} // namespace tolvan::discount
