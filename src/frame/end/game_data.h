#pragma once

#include "engine/json/mapping.h"

/// The result tree that is uploaded after a win.
namespace tolvan {

struct EndGameMarks {
    int normal = 0;
    int speedy = 0;
    int complete_set = 0;
    int actual_answer = 0;
    int consistency = 0;
    int remaining_time = 0;
    int remaining_lives = 0;
    int alone_box = 0;
    int minimum_steps = 0;
    int minimum_cards = 0;
    TOLVAN_FIELDS(normal, speedy, complete_set, actual_answer, consistency, remaining_time, remaining_lives,
                  alone_box, minimum_steps, minimum_cards)

    /// The last three marks, a board game's, do not count.
    long long total_marks() const {
        return 0LL + normal + speedy + complete_set + actual_answer + consistency + remaining_time +
               remaining_lives;
    }
};

/// How an attempt went: at the whole level, a section, an answer, a face or a block.
struct EndGameDataObject {
    bool displayed = false;
    float time_spent = 0;
    bool passed = false;
    int tap_count = 0;
    std::string user_input{};
    int correct_count = 0;
    int star_count = 0;
    int attempted_option = 0;
    EndGameMarks marks{};
    TOLVAN_FIELDS(displayed, time_spent, passed, tap_count, user_input, correct_count, star_count,
                  attempted_option, marks)
};

/// One answer.
struct EndGameOptions {
    int id = 0;
    EndGameDataObject option_attempt_data{};
    TOLVAN_FIELDS(id, option_attempt_data)
};

/// One matched set of the proportion game.
struct PropotionFaces {
    std::string key{};
    EndGameDataObject section_attempt_data{};
    TOLVAN_FIELDS(key, section_attempt_data)
};

/// One block of the refinement game.
struct QuestionBlock {
    int id = 0;
    EndGameDataObject section_attempt_data{};
    TOLVAN_FIELDS(id, section_attempt_data)
};

/// A section, a question or a pair.
struct EndGameSection {
    int id = 0;
    EndGameDataObject section_attempt_data{};
    int attempted_option = 0;
    std::vector<EndGameOptions> items{};
    std::vector<PropotionFaces> faces{};
    std::vector<QuestionBlock> blocks{};
    TOLVAN_FIELDS(id, section_attempt_data, attempted_option, items, faces, blocks)
};

struct GameData {
    int game_id = 0;
    EndGameDataObject game_attempt_data{};
    std::vector<EndGameSection> pairs{};
    std::vector<EndGameSection> sections{};
    TOLVAN_FIELDS(game_id, game_attempt_data, pairs, sections)
};

} // namespace tolvan
