/*
 * Dresses the speaker as the current comment asks, first with the weapon and, after a short wait,
 * with the clothes. _SetupWeapon() runs the whole sequence, and viewerOf() finds the figure by the
 * speaker's name.
 */
#include "frame/dialogue/character_viewer.h"
#include "frame/dialogue/dialogue_system.h"

namespace tolvan {

using Word = DialogCharacterAnimDir;

Task DialogueSystem::_SetupWeapon() {
    // A copy, since the script may move on or be replaced during the waits.
    const CharacterDialog comment = currentComment();
    // The right weapon counts only when the left one has no name.
    const bool left = !comment.left_weapon.name.empty();
    // Refers into the copy, which lives in the coroutine's frame and so survives the wait.
    const std::string& weapon = left ? comment.left_weapon.name : comment.right_weapon.name;
    const std::vector<std::string>& colours =
        left ? comment.left_weapon_colours : comment.right_weapon_colours;

    if (weapon.empty()) {
        // Both figures lose their weapons, whoever speaks. A named weapon changes only the
        // speaker.
        m_zarelviewer->equip(OutfitSlot::Weapon, "");
        m_quarnviewer->equip(OutfitSlot::Weapon, "");
    } else if (const std::optional<Tints> tints = parseTints(colours)) {
        // A walk stays a walk, or the pupil would shoot from off stage and never come on.
        const bool walks = comment.animation == Word::Walk_In || comment.animation == Word::Walk_Out;
        // Written to the script's own comment and not to the copy, and before the wait, while that
        // comment is still the current one.
        if (left && comment.character.name == Word::Quarn && weapon.starts_with("Bow") && !walks)
            currentComment().animation = shootBow;
        // Three colours delay the weapon, and the clothes after it, by 0.3 seconds.
        co_await seconds(0.1f * static_cast<float>(colours.size()));
        _SetWeopnColor(comment, *tints, weapon);
    }
    _SetCharacterPartAndColor(comment);
}

void DialogueSystem::_SetWeopnColor(const CharacterDialog& comment, const Tints& colours,
                                    std::string_view weapon) {
    if (CharacterViewer* viewer = viewerOf(comment)) {
        viewer->equip(OutfitSlot::Weapon, weapon);
        viewer->colour(OutfitSlot::Weapon, colours);
    }
}

void DialogueSystem::_SetCharacterPartAndColor(const CharacterDialog& comment) {
    if (CharacterViewer* viewer = viewerOf(comment))
        _PartsSetup(comment, *viewer);
}

void DialogueSystem::_PartsSetup(const CharacterDialog& comment, CharacterViewer& viewer) {
    // Colours that do not parse leave the slot as it was, even if the part's name is a new one.
    const auto wear = [&viewer](OutfitSlot slot, const Partname& part) {
        if (const std::optional<Tints> tints = parseTints(part.colours)) {
            viewer.equip(slot, part.name);
            viewer.colour(slot, *tints);
        }
    };
    wear(OutfitSlot::Helmet, comment.helmet);
    wear(OutfitSlot::Armor, comment.armor);
    wear(OutfitSlot::Cape, comment.cape);
    wear(OutfitSlot::Gloves, comment.gloves);
    wear(OutfitSlot::Boots, comment.boots);
    wear(OutfitSlot::Pants, comment.pants);
}

// The match is exact. Any other name gives null, which both callers test for.
CharacterViewer* DialogueSystem::viewerOf(const CharacterDialog& comment) const {
    if (comment.character.name == Word::Zarel)
        return m_zarelviewer.get();
    return comment.character.name == Word::Quarn ? m_quarnviewer.get() : nullptr;
}

} // namespace tolvan
