#pragma once

#include "engine/json/mapping.h"

namespace tolvan::cardalgebra {

/// The identities with a fixed meaning. A positive card n has the opposite n + 1.
namespace card {

inline constexpr int hole = 1;
inline constexpr int box = 100;
inline constexpr int negativeBox = 101;
inline constexpr int variableBox = 102;
inline constexpr int one = 206;
/// The zero and the one of the "equation" setup, which are written as numerals.
inline constexpr int numeralZero = 300;
inline constexpr int numeralOne = 302;

constexpr bool isZero(int id) {
    return id == hole || id == numeralZero;
}

constexpr bool isOne(int id) {
    return id == one || id == numeralOne;
}

/// Whether the card finishes a question by standing alone.
constexpr bool isBox(int id) {
    return id == box || id == variableBox;
}

} // namespace card

struct ZididuBoxItems {
    int id = 0;
    std::string display;
    int value = 0;
    /// "constant" or "variable".
    std::string type;
    bool positive = true;
    TOLVAN_FIELDS(id, display, value, type, positive)

    bool constant() const { return type == "constant"; }
    int opposite() const { return positive ? id + 1 : id - 1; }
};

/// Every card that can appear on the board.
struct ZididuBoxItemModel {
    std::vector<ZididuBoxItems> items;
    TOLVAN_FIELDS(items)

    const ZididuBoxItems* find(int id) const;
    /// Fails when there is no such card.
    const ZididuBoxItems& at(int id) const;
};

/// The catalogue that ships with the app.
const ZididuBoxItemModel& catalogue();

} // namespace tolvan::cardalgebra
