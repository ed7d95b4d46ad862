/*
 * Deals blue and green in turn and keeps, for each colour, the pairs in play and the pair to come.
 * A colour's next pair is chosen while its current one is dealt, so it rests on what was in play
 * then, and balloons that leave must be reported through `remove`.
 */
#include "games/inversion/pair_dealer.h"

#include <algorithm>

namespace tolvan::inversion {

Deal PairDealer::deal(Random& random) {
    const Side side = no++ % 2 == 0 ? Blue : Green;
    Sequence& own = sides_[side];
    const int pair = own.next;
    own.inPlay.push_back(pair);

    if (no % 3 == 0) {
        own.resumePoint = pair;
        own.next = random.integer(pair, pairCount_);
    } else if (const std::optional<int> partner = GetPartnerid(own, sides_[side == Blue ? Green : Blue])) {
        own.resumePoint = pair;
        own.next = *partner;
    } else {
        // Goes back to the colour's own order after a detour: if 4 was dealt and 7 chosen as a
        // partner, `resumePoint` holds 4, so 5 follows 7.
        own.next = (own.resumePoint.value_or(pair) + 1) % pairCount_;
        own.resumePoint.reset();
    }
    return {side, pair};
}

void PairDealer::remove(Deal balloon) {
    std::vector<int>& inPlay = sides_[balloon.side].inPlay;
    if (const auto found = std::ranges::find(inPlay, balloon.pair); found != inPlay.end())
        inPlay.erase(found);
}

std::optional<int> PairDealer::GetPartnerid(const Sequence& own, const Sequence& other) {
    if (own.inPlay.size() > 1 && other.inPlay.size() > 1)
        for (const int pair : other.inPlay)
            if (std::ranges::count(own.inPlay, pair) == 0)
                return pair;
    return std::nullopt;
}

} // namespace tolvan::inversion
