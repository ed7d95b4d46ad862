/*
 * Searches the list for a pair that holds the two words in either order; a pair with fewer than
 * two options makes `at` throw.
 */
#include "games/inversion/judging.h"

#include <algorithm>

namespace tolvan::inversion {

bool areOpposites(const std::vector<pairs>& listed, std::string_view word, std::string_view other) {
    return std::ranges::any_of(listed, [&](const pairs& pair) {
        const std::string &first = pair.options.at(0), &second = pair.options.at(1);
        return (first == word && second == other) || (first == other && second == word);
    });
}

} // namespace tolvan::inversion
