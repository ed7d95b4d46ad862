/*
 * Holds the home document as plain structs, nested as the server nests it, together with the names
 * of its keys. readHomeDocument fills them by hand, key by key, and LevelJson keeps the result for
 * the map builder. Some fields are filled for one kind of reading or one kind of entry only, so a
 * default can mean "not read" as well as "zero" or "empty".
 */
#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

/// A kind of game.
struct Game {
    int id = 0;
    std::string name;
    /// Also the name of the game's scene.
    std::string slug;
    TOLVAN_FIELDS(id, name, slug)
};

struct Difficulty {
    int current = 0;
    int max = 0;
    TOLVAN_FIELDS(current, max)
};

// A level's result. All three keys are required by the reader, the ranking as any number, which is
// then narrowed to float.
struct Score_small {
    int highest = 0;
    Difficulty difficulty;
    float ranking = 0;
    TOLVAN_FIELDS(highest, difficulty, ranking)
};

/// One level, as the home document, the map and the level details describe it.
struct Games {
    /// What a game scene asks the server for.
    int id = 0;
    std::string name;
    std::string slug;
    std::string title;
    std::string sub_title;
    // Read for chapter activities, not for suggested games. The map saves it as the game mode when
    // the level's pop-up opens.
    std::string practice_mode;
    std::string nature_effect;
    // Text even if the server sends a number: 3 is kept as "3".
    std::string sequence;
    // The kind of game this level plays. Its id is not the level's id, and its slug is what the
    // map loads as a scene.
    Game game;
    std::string image_url;
    bool enabled = false;
    // Filled for the map only, and saved there as the theme name.
    std::string background_area;
    std::string chapter_sequence;
    // Filled for the map only; 0 also stands for a null from the server. The level pop-up shows
    // counts up to 3 as crowns.
    int star_count = 0;
    Score_small score_small;
};

// One chapter of the map. Its activities keep the document's order, and the map builder splits
// them into pages.
struct Chapters {
    std::string sequence_standard;
    std::string name;
    std::string slug;
    std::vector<Games> activities;
};

// Where the child stands. The id is a level's id from the server, not the number shown on a
// button.
struct CurrentLevel {
    int level_id = 0;
    bool jump = false;
};

struct HomePageStandard {
    int id = 0;
    std::string name;
    std::string slug;
    std::string sequence;
};

/// The server's answer to "map": the child, the suggested games and the chapters.
struct HomePageModal {
    static constexpr const char* HOMEPAGE = "level_map";
    // The general keys such as this one, "name" and "slug" are used at several depths, so changing
    // one changes the reading of every object that has it.
    static constexpr const char* ID = "id";
    static constexpr const char* CURRENTLEVEL = "current_level";
    static constexpr const char* FIRSTNAME = "first_name";
    static constexpr const char* USERNAME = "username";
    static constexpr const char* LASTNAME = "last_name";
    static constexpr const char* EMAIL = "email";
    static constexpr const char* SEX = "sex";
    static constexpr const char* BIRTH = "birth";
    static constexpr const char* STANDARD = "standard";
    static constexpr const char* NAME = "name";
    static constexpr const char* SLUG = "slug";
    static constexpr const char* SEQUENCE = "sequence";
    static constexpr const char* SUGGESTED_GAME = "suggested_games";
    static constexpr const char* TITLE = "title";
    static constexpr const char* SUB_TITLE = "sub_title";
    static constexpr const char* BACKGROUND_AREA = "background_area";
    static constexpr const char* CHAPTER_SEQUENCE = "chapter_sequence";
    static constexpr const char* PRACTICE_MODE = "practice_mode";
    static constexpr const char* NATURAL_EFFECT = "nature_effect";
    static constexpr const char* STARCOUNT = "star_count";
    static constexpr const char* GAME = "game";
    static constexpr const char* IMAGE_URL = "image_url";
    static constexpr const char* ENABLED = "enabled";
    static constexpr const char* SCORE_SMALL = "score_small";
    static constexpr const char* HIGHEST = "highest";
    static constexpr const char* DIFFICULTY = "difficulty";
    static constexpr const char* CURRENT = "current";
    static constexpr const char* MAX = "max";
    static constexpr const char* RANKING = "ranking";
    static constexpr const char* CHAPTERS = "chapters";
    static constexpr const char* SEQUENCE_STANDARD = "sequence_standard";
    static constexpr const char* ACTIVITIES = "activities";

    int id = 0;
    /// Filled for the map only, like `username`.
    CurrentLevel current_level;
    std::string first_name;
    std::string username;
    std::string last_name;
    std::string email;
    /// From the key "sex".
    std::string gender;
    HomePageStandard standard;
    std::vector<Games> suggested_games;
    std::vector<Chapters> chapters;
};

} // namespace tolvan
