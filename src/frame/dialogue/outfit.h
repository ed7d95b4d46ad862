#pragma once

#include "engine/base/color.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

/// `Weapon` is the leading hand, the one nearer to whoever the figure is facing.
enum class OutfitSlot { Helmet, Armor, Cape, Pants, Gloves, Boots, Weapon };
inline constexpr std::size_t outfitSlotCount = 7;

/// The colours of a part's main, second and trim layers.
using Tints = std::array<Color, 3>;

/// The first three of a script's "red,green,blue" colours; nothing unless there are three good ones.
std::optional<Tints> parseTints(const std::vector<std::string>& colours);

/// An entry of the catalogue. Its pieces are characters/outfit/<drawing>_<place on the body>.
struct OutfitPart {
    OutfitSlot slot;
    std::string_view name;
    std::string_view drawing;
    bool coversHair = false;
};

/// Null when the slot has no such part. Every weapon whose name begins with "Bow" is the bow.
const OutfitPart* findOutfitPart(OutfitSlot slot, std::string_view name);

/// What is worn in one slot; no part leaves it bare.
struct Garment {
    const OutfitPart* part = nullptr;
    Tints tints{};
};

/// Indexed by `OutfitSlot`.
using Outfit = std::array<Garment, outfitSlotCount>;

} // namespace tolvan
