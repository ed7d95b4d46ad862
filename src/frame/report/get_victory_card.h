#pragma once

#include "engine/gfx/sprite.h"
#include "frame/level/game_start_page_modal.h"

namespace tolvan {

/// Every card there is, as shipped in "Text/victory_cards".
struct _CardCollection {
    static _CardCollection shipped();

    std::vector<_VictoryCard> victory_cards;
    TOLVAN_FIELDS(victory_cards)
};

struct _AllVictoryCards {
    /// A card's slug.
    std::string m_cardname;
    Sprite m_introductionbg;
};

/// Each card that a level showed as earned is kept as "True" under its slug in the settings; nothing
/// more is known here of how far the child has got with it.
void storeEarnedCard(const std::string& slug);
bool isStoredAsEarned(const std::string& slug);

/// The cards' pictures.
struct GetVictoryCard {
    /// A row for each card of the shipped collection, with its drawing from art/cards.
    static GetVictoryCard shipped();

    /// Empty when no row has that slug.
    Sprite picture(std::string_view slug) const;

    std::vector<_AllVictoryCards> m_allvictorycards;
};

} // namespace tolvan
