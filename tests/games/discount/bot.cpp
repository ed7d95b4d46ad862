/*
 * Taps the cards of a section in ascending sequence, section after section, until the level has
 * ended. A card is recognised by its two texts and not by its place.
 */
#include "games/discount/bot.h"

#include <algorithm>

namespace tolvan::discount {
namespace {

/// The text of that name on a card; empty when it has none.
std::string textOn(const LevelPlayer& player, const Seen& card, std::string_view name) {
    // A text belongs to the card whose rectangle holds its centre.
    for (const Seen& text : player.findAll(name))
        if (card.rect.contains(text.rect.centre()))
            return *text.text;
    return "";
}

void win(LevelPlayer& player, const Json& level) {
    for (const Json& section : level["question_input"]["sections"].items())
        if (!player.ended())
            playSection(player, section);
}

const BotEntry entry("discount", win);

} // namespace

Vec2 awaitCard(LevelPlayer& player, const Json& option) {
    Vec2 place;
    // The search stops at the first match, so the place last written is that of the matching card;
    // each new look overwrites it.
    const auto found = [&] {
        return std::ranges::any_of(player.findAll("cards/card"), [&](const Seen& card) {
            place = card.rect.centre();
            return card.pressable && textOn(player, card, "upper") == option["upper"].string() &&
                   textOn(player, card, "lower") == option["lower"].string();
        });
    };
    player.playUntil(found, "the card " + option["upper"].string());
    return place;
}

void playSection(LevelPlayer& player, const Json& section) {
    // A copy is sorted, which leaves the level document in its own order.
    std::vector<Json> options = section["options"].items();
    std::ranges::sort(options, {}, [](const Json& option) { return option["sequence"].number(); });
    for (const Json& option : options)
        player.tap(awaitCard(player, option));
}

} // namespace tolvan::discount
