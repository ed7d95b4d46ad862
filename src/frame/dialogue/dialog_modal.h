#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

/// The fixed words of the scripts.
struct DialogCharacterAnimDir {
    static constexpr std::string_view Zarel = "Zarel";
    static constexpr std::string_view Quarn = "Quarn";
    static constexpr std::string_view Talk = "talk";
    static constexpr std::string_view Walk_In = "walk_in";
    static constexpr std::string_view Walk_Out = "walk_out";
    static constexpr std::string_view Strike = "strike";
    static constexpr std::string_view LeftDirection = "left";
    static constexpr std::string_view RightDirection = "right";
};

/// A speaker or a weapon.
struct DailogueEntity {
    int id = 0;
    std::string name;
    TOLVAN_FIELDS(id, name)
};

/// An outfit part. Each colour is "red,green,blue", from 0 to 255.
struct Partname {
    std::string name;
    std::vector<std::string> colours;
    TOLVAN_FIELDS(name, colours)
};

/// One comment of a script.
struct CharacterDialog {
    int id = 0;
    DailogueEntity character;
    std::vector<std::string> left_weapon_colours;
    DailogueEntity right_weapon;
    std::vector<std::string> right_weapon_colours;
    Partname helmet;
    Partname armor;
    Partname cape;
    Partname pants;
    Partname gloves;
    Partname boots;
    std::string count;
    std::string comment;
    std::string position;
    std::string animation;
    std::string repeat_mode;
    int sequence = 0;
    DailogueEntity left_weapon;
    std::string audio_url;
    std::string image_url;
    TOLVAN_FIELDS(id, character, left_weapon_colours, right_weapon, right_weapon_colours, helmet, armor, cape,
                  pants, gloves, boots, count, comment, position, animation, repeat_mode, sequence,
                  left_weapon, audio_url, image_url)
};

/// A conversation between the mentor and the pupil, played in the order of its comments.
struct DialogModal {
    int id = 0;
    std::string name;
    std::string display_style;
    std::vector<CharacterDialog> character_dialogs;
    TOLVAN_FIELDS(id, name, display_style, character_dialogs)
};

} // namespace tolvan
