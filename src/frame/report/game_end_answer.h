/*
 * Holds the structs that the JSON answer is read into, in two shapes. GE and its GameEndJson take
 * the ranking and the attempt's score, while game_end takes the difficulty and proficiency blocks.
 * Every struct lists all its members in TOLVAN_FIELDS, so a new member has to be added there too.
 */
#pragma once

#include "engine/json/mapping.h"

/// The server's answer to an upload, as the leaderboard and the proficiency panel read it.
namespace tolvan {

struct Top {
    int user_id = 0;
    std::string username;
    int score_value = 0;
    TOLVAN_FIELDS(user_id, username, score_value)
};

struct CurruntScore {
    int ranking = 0;
    Top details;
    TOLVAN_FIELDS(ranking, details)
};

struct FinalRanking {
    std::vector<Top> top;
    CurruntScore current_user;
    TOLVAN_FIELDS(top, current_user)
};

struct AttemptScore {
    int time_spent = 0;
    int correct_count = 0;
    bool displayed = false;
    bool passed = false;
    TOLVAN_FIELDS(time_spent, correct_count, displayed, passed)
};

struct GameEndJson {
    int id = 0;
    std::string start;
    // Optional, so that a missing ranking can be told from an empty one.
    std::optional<FinalRanking> final_ranking;
    AttemptScore attempt_score;
    TOLVAN_FIELDS(id, start, final_ranking, attempt_score)
};

// Stands for the outer object of the answer, whereas game_end is read from the value under its
// "game_end" key. EPQpanel's member `GE` is a game_end, not this type.
struct GE {
    GameEndJson game_end;
    TOLVAN_FIELDS(game_end)
};

struct Difficulty_Block {
    std::string header;
    int current = 0;
    int next = 0;
    // Read as a value of its own, not worked out from `current` and `next`.
    int hike = 0;
    std::string info;
    TOLVAN_FIELDS(header, current, next, hike, info)
};

using attempted_score = AttemptScore;

struct game_end {
    int id = 0;
    std::string start;
    std::string finish;
    Difficulty_Block difficulty_block;
    // The member of the same name hides this type, so other code takes it with `auto`, as EPQpanel
    // does.
    struct proficiency_block {
        std::string header;
        std::string icon;
        std::string title;
        std::string sub_title;
        std::string info;
        TOLVAN_FIELDS(header, icon, title, sub_title, info)
    } proficiency_block;
    attempted_score attempt_score;
    TOLVAN_FIELDS(id, start, finish, difficulty_block, proficiency_block, attempt_score)
};

} // namespace tolvan
