#pragma once

#include "frame/end/game_data.h"

/// The masks that say which keys of the result tree a scene uploads.
namespace tolvan {

/// Of a marks record. The card algebra game's three marks always stay.
struct EGM {
    bool normal = true;
    bool speedy = true;
    bool compelete_set = true;
    bool actual_answer = true;
    bool consistency = true;
    bool remaining_time = true;
    bool remaining_lives = true;
};

/// Of an attempt record.
struct EGDO {
    bool displayed = true;
    bool time_spent = true;
    bool passed = true;
    bool tap_count = true;
    bool user_input = true;
    bool correct_count = true;
    bool star_count = true;
    bool attempted_option = true;
    bool Ismarks = false;
    EGM marks{};
};

/// Of one kind of element.
struct EGS {
    bool Issection_attempt_data = true;
    bool attempted_option = true;
    bool Isitems = true;
    bool Isblocks = true;
    bool Isfaces = true;
    EGDO section_attempt_data{};
};

struct DataValidator {
    bool IsPair = true;
    bool IsSection = true;
    EGS game_attempt_data{};
    EGS section_Pair{};
    EGS Items{};
    EGS Blocks{};
    EGS Faces{};

    /// Keeps everything, marks included.
    static DataValidator keepAll();

    /// The document to upload, with its keys in the order that the server has always had them.
    Json prune(const GameData& tree) const;
};

} // namespace tolvan
