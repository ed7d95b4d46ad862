#pragma once

#include "engine/text/text_layout.h"

#include <optional>
#include <vector>

/// Reads a text's source into what it stands for. Any source is accepted.
namespace tolvan::markup {

/// Characters of source beyond this are ignored.
inline constexpr std::size_t longestSource = 8000;

struct Look {
    bool bold = false;
    bool italic = false;
    /// Relative to the text's type size.
    float scale = 1;
    /// The text's own colour when empty.
    std::optional<Color> color{};

    bool operator==(const Look&) const = default;
};

struct Node;
using Row = std::vector<Node>;

struct Node {
    enum class Kind { Character, Fraction, Root, Overline, Superscript, Subscript };

    Kind kind = Kind::Character;
    char32_t character = 0;
    /// How many characters of the source it takes before this shows.
    std::size_t shownFrom = 0;
    Look look{};
    /// What is over the bar, under the root sign or line, raised or lowered.
    Row body{};
    /// A fraction's denominator or a root's degree.
    Row second{};
};

Row parse(std::string_view source, const TextStyle& style);
Row parseFormula(std::u32string_view source, const Look& look);

} // namespace tolvan::markup
