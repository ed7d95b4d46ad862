/*
 * Turns a script's colour texts and part names into values for dressing a figure. `parseTints`
 * accepts its colours together or not at all, while `findOutfitPart` searches a fixed table and
 * returns a pointer into it, which stays valid as long as the program runs.
 */
#include "frame/dialogue/outfit.h"

#include "engine/base/strings.h"

namespace tolvan {
namespace {

// The first entry with the right slot and name wins, so a name must not occur twice within a slot.
constexpr OutfitPart catalogue[] = {
    {OutfitSlot::Helmet, "WizardHat", "wizard_hat", true},
    {OutfitSlot::Helmet, "Hood", "hood", true},
    {OutfitSlot::Helmet, "Cap", "cap", true},
    {OutfitSlot::Helmet, "Circlet", "circlet"},
    {OutfitSlot::Armor, "Robe", "robe"},
    {OutfitSlot::Armor, "Tunic", "tunic"},
    {OutfitSlot::Armor, "Vest", "vest"},
    {OutfitSlot::Cape, "LongCape", "long_cape"},
    {OutfitSlot::Cape, "ShortCape", "short_cape"},
    {OutfitSlot::Pants, "Trousers", "trousers"},
    {OutfitSlot::Pants, "Shorts", "shorts"},
    {OutfitSlot::Gloves, "Gloves", "gloves"},
    {OutfitSlot::Gloves, "Bracers", "bracers"},
    {OutfitSlot::Boots, "Boots", "boots"},
    {OutfitSlot::Boots, "Sandals", "sandals"},
    {OutfitSlot::Weapon, "Staff", "staff"},
    {OutfitSlot::Weapon, "Sword", "sword"},
    {OutfitSlot::Weapon, "Wand", "wand"},
    {OutfitSlot::Weapon, "Bow", "bow"},
};

// "255,128,0" becomes 0xFF8000, each level shifting the earlier ones up by eight bits. Fields
// after the third are ignored; one that is no number turns into -1 and fails the range check.
std::optional<Color> parseColour(std::string_view text) {
    const std::vector<std::string> fields = split(text, ',');
    if (fields.size() < 3)
        return std::nullopt;
    unsigned rgb = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const int level = parseInt(fields[i]).value_or(-1);
        if (level < 0 || level > 255)
            return std::nullopt;
        rgb = rgb << 8 | static_cast<unsigned>(level);
    }
    return Color::hex(rgb);
}

} // namespace

std::optional<Tints> parseTints(const std::vector<std::string>& colours) {
    Tints tints;
    if (colours.size() < tints.size())
        return std::nullopt;
    for (std::size_t i = 0; i < tints.size(); ++i) {
        const std::optional<Color> colour = parseColour(colours[i]);
        if (!colour)
            return std::nullopt;
        tints[i] = *colour;
    }
    return tints;
}

const OutfitPart* findOutfitPart(OutfitSlot slot, std::string_view name) {
    // The name is shortened before the slot is compared, so "Bow" names still find nothing among
    // the helmets.
    if (name.starts_with("Bow"))
        name = "Bow";
    for (const OutfitPart& part : catalogue)
        if (part.slot == slot && part.name == name)
            return &part;
    return nullptr;
}

} // namespace tolvan
