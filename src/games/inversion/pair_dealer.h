#pragma once

#include "engine/base/random.h"

#include <array>
#include <optional>
#include <vector>

namespace tolvan::inversion {

/// Also the index of the colour's word among a pair's options.
enum Side { Blue, Green };

struct Deal {
    Side side;
    /// The pair's index.
    int pair;
    bool operator==(const Deal&) const = default;
};

/// Decides what each new balloon shows. The colours take turns, and each goes through the pairs in order,
/// except that it jumps ahead after every third balloon and turns aside to give a lonely balloon its partner.
class PairDealer {
public:
    explicit PairDealer(int pairCount = 0) : pairCount_(pairCount) {}

    Deal deal(Random& random);
    /// A balloon that was dealt has left play.
    void remove(Deal balloon);
    int dealt() const { return no; }

private:
    struct Sequence {
        int next = 0;
        /// Where its own order left off.
        std::optional<int> resumePoint;
        /// Oldest first.
        std::vector<int> inPlay;
    };

    /// The pair of the other colour's oldest balloon that has no partner.
    static std::optional<int> GetPartnerid(const Sequence& own, const Sequence& other);

    int pairCount_;
    std::array<Sequence, 2> sides_;
    int no = 0;
};

} // namespace tolvan::inversion
