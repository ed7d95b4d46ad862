/*
 * Shows an outfit on a figure by giving the images of each mount the drawings and tints of the
 * part in its slot. equip() and colour() change what is worn and call dress() only if something
 * differs; dress() then redoes the entire figure. Part and tints change separately, so a new part
 * has the old tints until colour() is called.
 */
#include "frame/dialogue/character_viewer.h"

#include "engine/base/format.h"

namespace tolvan {
namespace {

// In the order of a garment's tints and of a mount's layers, since dress() uses one index for all
// three.
constexpr std::array<std::string_view, 3> layerNames{"main", "second", "trim"};

constexpr std::size_t indexOf(OutfitSlot slot) {
    return static_cast<std::size_t>(slot);
}

Sprite pieceOf(const OutfitPart* part, std::string_view place, std::string_view layer) {
    if (!part)
        return {};
    const std::string name = format("characters/outfit/{}_{}.{}", part->drawing, place, layer);
    return Sprite::exists(name) ? Sprite(name) : Sprite();
}

} // namespace

CharacterViewer::Mount CharacterViewer::addMount(Object& joint, OutfitSlot slot, std::string place) {
    // Has to come before the next line, which moves from place.
    Object& piece = joint.addChild(place + "_wear");
    Mount mount{slot, std::move(place)};
    for (Ref<Image>& layer : mount.layers)
        layer = piece.add<Image>();
    return mount;
}

void CharacterViewer::equip(OutfitSlot slot, std::string_view name) {
    const OutfitPart* part = findOutfitPart(slot, name);
    const bool mayBeBare = slot != OutfitSlot::Armor && slot != OutfitSlot::Pants;
    if (!part && !(name.empty() && mayBeBare))
        part = usual_[indexOf(slot)].part;
    if (std::exchange(worn_[indexOf(slot)].part, part) != part)
        dress();
}

void CharacterViewer::colour(OutfitSlot slot, const Tints& tints) {
    if (std::exchange(worn_[indexOf(slot)].tints, tints) != tints)
        dress();
}

std::string_view CharacterViewer::equipped(OutfitSlot slot) const {
    const OutfitPart* part = worn_[indexOf(slot)].part;
    return part ? part->name : "";
}

void CharacterViewer::dress() {
    for (const Mount& mount : mounts_) {
        const Garment& garment = worn_[indexOf(mount.slot)];
        for (std::size_t i = 0; i < layerNames.size(); ++i) {
            Image& layer = mount.layers[i];
            layer.sprite = pieceOf(garment.part, mount.place, layerNames[i]);
            layer.color = garment.tints[i];
            // The layers share one object, so the last one that has a sprite decides its size.
            if (layer.sprite)
                layer.object().sized(layer.sprite.size());
        }
    }
    const OutfitPart* helmet = worn_[indexOf(OutfitSlot::Helmet)].part;
    hair_->setActive(!helmet || !helmet->coversHair);
}

} // namespace tolvan
