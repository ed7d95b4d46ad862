/*
 * Turns the level's JSON into the game's content and refuses a level that play could not get
 * through. The frame's event leads by way of `CheckStatus` to `ExtractJson`, which parses, checks
 * and then shuffles the pairs. The checks in `readModal` run on a local value, so `IM` is assigned
 * only after they have passed.
 */
#include "games/inversion/content.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_content.h"
#include "frame/level/menu_controller.h"

#include <algorithm>

namespace tolvan::inversion {
namespace {

int wholeNumber(const Json& value, std::string_view name) {
    require(value.integer().has_value(), format("{} is not a whole number", name));
    return *value.integer();
}

InversionModal readModal(const Json& root) {
    require(!root.has("Error"), "the server sent an error in its place");
    for (const char* key : {InversionModal::QUESTION, InversionModal::QUESTIONS})
        require(root.has(key), format("it has no {}", key));
    // Checked for its type alone; the value is not kept.
    wholeNumber(root[InversionModal::TIME][InversionModal::TOTAL], "the total time");

    InversionModal modal;
    for (const Json& wave : root[InversionModal::ENTRY_SEQUENCE].items()) {
        modal.entry_sequence.push_back(wholeNumber(wave, "a wave"));
        require(modal.entry_sequence.back() <= mostObjects, "a wave has far too many balloons");
    }
    modal.entry_delay = wholeNumber(root[InversionModal::ENTRY_DELAY], "the entry delay");
    // Text that still holds doubled backslashes after the JSON was decoded gets single ones.
    modal.question = replaceAll(root[InversionModal::QUESTION].text(), R"(\\)", R"(\)");
    readJson(root[InversionModal::PAIRS], modal.pair);
    readJson(root[InversionModal::QUESTIONS], modal.questions);

    // Must come first, since the minimum of an empty range is undefined.
    require(!modal.entry_sequence.empty(), "it releases no balloon");
    require(std::ranges::min(modal.entry_sequence) > 0,
            "a wave releases no balloon, and play would stop there");
    // A delay of 0 passes with waves such as 3, 2 but not with 3, 1.
    require(modal.entry_delay > 0 || std::ranges::count(modal.entry_sequence, 1) == 0,
            "its balloons would come one a frame");
    require(!modal.pair.empty(), "it has no pairs");
    // `areOpposites` reads options 0 and 1 of a pair and would throw without them.
    for (const pairs& pair : modal.pair)
        require(pair.options.size() >= 2, "a pair lacks a word");
    return modal;
}

} // namespace

void ExtractJsonScriptInversion::onActivate() {
    listen(ExtractGameStartPage::_OnJsonDowanLodAssingData, &ExtractJsonScriptInversion::CheckStatus);
}

void ExtractJsonScriptInversion::CheckStatus() {
    ExtractJson(ExtractGameStartPage::Instance->GameJson);
}

void ExtractJsonScriptInversion::ExtractJson(const std::string& text) {
    readLevelContent([&] {
        IM = readModal(Json::parse(text));
        // This limit is compared with balloons popped, two for each right pair, so 6 stands for
        // the third pair.
        require(scoreRules().limiter.questions <= 2 * mostObjects, "it asks for far too many pairs");
        // After the third right pair the last wave repeats. A larger one starts again after every release,
        // so that balloons would follow frame by frame.
        require(scoreRules().limiter.questions <= 6 || IM.entry_sequence.back() == 1,
                "its last wave does not release one balloon at a time");
        // Taken before the shuffle, so that the hint belongs to the first pair in the order sent.
        if (hintMode() == GameHintMode::introduction)
            hints().m_hintstructure = IM.pair.front().hint_structure;
        rng().shuffle(IM.pair);
    });
}

} // namespace tolvan::inversion
