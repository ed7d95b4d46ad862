#pragma once

#include "engine/ui/image.h"
#include "frame/dialogue/outfit.h"

namespace tolvan {

/// Dresses a figure: puts the pieces of catalogue parts on its joints and tints them.
class CharacterViewer : public Component {
public:
    /// A place on a joint where a slot's part may show a piece, in up to three layers.
    struct Mount {
        OutfitSlot slot;
        std::string place;
        std::array<Ref<Image>, 3> layers{};
    };

    /// Adds a child to `joint` for the piece which the slot's part has for that place, if any.
    static Mount addMount(Object& joint, OutfitSlot slot, std::string place);

    struct Parts {
        Outfit usual;
        std::vector<Mount> mounts;
        /// Hidden under hats.
        Object& hair;
    };

    explicit CharacterViewer(const Parts& parts)
        : usual_(parts.usual), worn_(parts.usual), mounts_(parts.mounts), hair_(parts.hair) {}

    /// An empty name empties the slot. An unknown one gives the figure's usual part, and so does an empty
    /// one for armor and pants.
    void equip(OutfitSlot slot, std::string_view name);
    void colour(OutfitSlot slot, const Tints& tints);

    /// The catalogue name of what is in the slot; empty when it is bare.
    std::string_view equipped(OutfitSlot slot) const;

protected:
    void onCreate() override { dress(); }

private:
    void dress();

    Outfit usual_;
    Outfit worn_;
    std::vector<Mount> mounts_;
    Ref<Object> hair_;
};

} // namespace tolvan
