/*
 * Holds a level's details in memory, with the keys under which its document keeps them. `Score`,
 * `ContertReport` and the cards list their fields for JSON mapping, while `GameStartPageModal` is
 * filled key by key by `ExtractGameStartPage`. Of these details, `_OfflineJson` fills only the
 * score rules and the dialogues.
 */
#pragma once

#include "frame/dialogue/dialog_modal.h"
#include "frame/level/score_algo.h"
#include "home/home_page_modal.h"

namespace tolvan {

/// The child's record on a level.
struct Score {
    int highest = 0;
    Difficulty difficulty;
    int time_trained = 0;
    int wins = 0;
    std::vector<int> top;
    std::vector<int> recent;
    TOLVAN_FIELDS(highest, difficulty, time_trained, wins, top, recent)
};

/// A kind of question, as the content report names it.
struct ContertReport {
    int id = 0;
    std::string title;
    std::string sub_title;
    TOLVAN_FIELDS(id, title, sub_title)
};

struct _VictoryCard {
    int id = 0;
    std::string name;
    /// Picks the card's picture.
    std::string slug;
    std::string title;
    std::string description;
    int max_count = 0;
    int sequence = 0;
    TOLVAN_FIELDS(id, name, slug, title, description, max_count, sequence)
};

/// A card and the child's progress towards it.
struct VictoryCardModel {
    int id = 0;
    int current_count = 0;
    _VictoryCard victory_card;
    TOLVAN_FIELDS(id, current_count, victory_card)
};

/// A level's details, apart from the game's own content.
struct GameStartPageModal {
    // The outer key; the other keys are looked up inside its object, and `CONTENTREPORT` one level
    // deeper, inside `QUESTION_INPUT`.
    static constexpr const char* GAME_HOLDER_DETAIL = "game_level_detail";
    static constexpr const char* GAME_LEVEL_ID = "id";
    static constexpr const char* BENEFITS = "benefits";
    static constexpr const char* SCORE = "score";
    static constexpr const char* QUESTION_INPUT = "question_input";
    static constexpr const char* CONTENTREPORT = "content_report";
    static constexpr const char* SCORE_ALGO = "score_algo";
    static constexpr const char* INTRODIALOGES = "intro_character_discussion";
    static constexpr const char* FAILDIALOGES = "fail_character_discussion";
    static constexpr const char* SUCCESSDIALOGES = "success_character_discussion";
    static constexpr const char* SUCCESSVICTORYCARDS = "final_victory_cards";

    Games game;
    std::vector<std::string> benefits;
    Score score;
    // Empty until the level has been read; `scoreRules()` calls `value()`, which throws while it
    // is empty.
    std::optional<Score_algo> score_algo;
    DialogModal intro_character_discussion;
    DialogModal success_character_discussion;
    DialogModal fail_character_discussion;
    // Filled from a fetched level; `_OfflineJson` doesn't touch it.
    std::vector<VictoryCardModel> final_victory_cards;
};

} // namespace tolvan
