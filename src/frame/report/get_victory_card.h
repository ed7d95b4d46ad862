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

/// The cards' pictures.
struct GetVictoryCard {
    /// A row for each card of the shipped collection, with its drawing from art/cards.
    static GetVictoryCard shipped();

    /// Empty when no row has that slug.
    Sprite picture(std::string_view slug) const;

    std::vector<_AllVictoryCards> m_allvictorycards;
};

} // namespace tolvan
