/*
 * Joins randomly picked pieces, which may repeat, into one text that can also be empty.
 */
#include "support/random_text.h"

namespace tolvan {

std::string randomText(Random& random, const std::vector<std::string>& pieces, int mostPieces) {
    std::string text;
    for (int count = random.integer(0, mostPieces + 1); count > 0; --count)
        text += random.pick(pieces);
    return text;
}

} // namespace tolvan
