#include "games/discount/card_layout.h"

#include "games/discount/card.h"

#include <algorithm>
#include <array>

namespace tolvan::discount {
namespace {

constexpr float cardPitch = 490;

/// How many cards each shelf holds, from the top. The upper and the lower one match where they can.
std::array<int, 3> cardsOnShelves(int count) {
    if (count == 3)
        return {1, 2, 0};
    const int outer = count < 3 ? 0 : (count + 1) / 3;
    return {outer, count - 2 * outer, outer};
}

} // namespace

CardLayout layOutCards(int count) {
    const std::array<int, 3> shelves = cardsOnShelves(count);
    CardLayout layout;
    layout.scale = 2.f / std::max(2, std::ranges::max(shelves));
    for (int shelf = 0; shelf < 3; ++shelf)
        for (int card = 0; card < shelves[shelf]; ++card)
            layout.places.push_back({(card - (shelves[shelf] - 1) / 2.f) * cardPitch,
                                     (1 - shelf) * shelfPitch / layout.scale + cardSize.y / 2});
    return layout;
}

} // namespace tolvan::discount
