/*
 * Keeps earned cards in the settings under their slugs, and finds a card's picture by slug among
 * rows made from the shipped JSON list.
 */
#include "frame/report/get_victory_card.h"

#include "engine/base/resources.h"
#include "engine/storage/settings.h"
#include "services/constant_helper.h"

namespace tolvan {

_CardCollection _CardCollection::shipped() {
    return fromJson<_CardCollection>(Json::parse(resources::text("Text/victory_cards")));
}

namespace {

/// The slug comes from the server, so it must not reach a key that means something else.
bool isCardKey(const std::string& slug) {
    // Writing and reading share this test, so a slug that is refused when stored never counts as
    // earned either.
    return !slug.empty() && !isAppSettingsKey(slug);
}

} // namespace

void storeEarnedCard(const std::string& slug) {
    if (!isCardKey(slug))
        return;
    settings().setString(slug, "True");
    settings().save();
}

bool isStoredAsEarned(const std::string& slug) {
    return isCardKey(slug) && settings().getString(slug) == "True";
}

GetVictoryCard GetVictoryCard::shipped() {
    GetVictoryCard pictures;
    // The range is a data member of a temporary, which the loop keeps alive to its end.
    for (const _VictoryCard& card : _CardCollection::shipped().victory_cards)
        pictures.m_allvictorycards.push_back({card.slug, Sprite("cards/" + card.slug)});
    return pictures;
}

Sprite GetVictoryCard::picture(std::string_view slug) const {
    // If two rows share a slug, the first one wins.
    for (const _AllVictoryCards& row : m_allvictorycards)
        if (row.m_cardname == slug)
            return row.m_introductionbg;
    return {};
}

} // namespace tolvan
