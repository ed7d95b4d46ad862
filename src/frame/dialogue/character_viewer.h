#pragma once

#include "engine/ui/image.h"
#include "frame/dialogue/outfit.h"

namespace tolvan {

/// Dresses a figure: puts the pieces of catalogue parts on its joints and tints them.
class CharacterViewer : public Component {
public:
    explicit CharacterViewer(const Outfit& usual) : usual_(usual), worn_(usual) {}

    /// Hidden under hats.
    Ref<Object> hair;

    /// Adds a child to `joint` that shows the piece which the slot's part has for that place, if any.
    void addMount(Object& joint, OutfitSlot slot, std::string place);

    /// An empty name empties the slot. An unknown one gives the figure's usual part, and so does an empty
    /// one for armor and pants.
    void equip(OutfitSlot slot, std::string_view name);
    void colour(OutfitSlot slot, const Tints& tints);

    /// The catalogue name of what is in the slot; empty when it is bare.
    std::string_view equipped(OutfitSlot slot) const;

protected:
    void onCreate() override { dress(); }

private:
    struct Mount {
        OutfitSlot slot;
        std::string place;
        std::array<Ref<Image>, 3> layers{};
    };

    void dress();

    Outfit usual_;
    Outfit worn_;
    std::vector<Mount> mounts_;
};

} // namespace tolvan
