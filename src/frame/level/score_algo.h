#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

/// The limits of a play. Counts come as reals; games truncate them.
struct Limiter {
    struct time {
        float per_question = 0;
        float per_game = 0;
        TOLVAN_FIELDS(per_question, per_game)
    } time;
    float options = 0;
    float questions = 0;
    float lives = 0;
    TOLVAN_FIELDS(time, options, questions, lives)
};

struct Normal {
    /// Points for a right answer.
    float attempt = 0;
    /// Points for a right answer, in levels whose game reads them from here.
    float time = 0;
    TOLVAN_FIELDS(attempt, time)
};

struct Speedy {
    float time_limit = 0;
    float max_marks = 0;
    TOLVAN_FIELDS(time_limit, max_marks)

    /// The points of an answer given after that many seconds: all of them at once, none from the limit on.
    float pointsAfter(float elapsed) const {
        return time_limit > 0 && elapsed < time_limit ? max_marks - elapsed * max_marks / time_limit : 0;
    }
};

/// Points for each answer, and for each unit of a bonus.
struct Marks {
    Normal normal;
    Speedy speedy;
    float completed_set = 0;
    float remaining_lives = 0;
    float actual_answer = 0;
    float consistency_bonus = 0;
    float remaining_time = 0;
    int alone_box = 0;
    int minimum_steps = 0;
    int minimum_cards = 0;
    TOLVAN_FIELDS(normal, speedy, completed_set, remaining_lives, actual_answer, consistency_bonus,
                  remaining_time, alone_box, minimum_steps, minimum_cards)
};

struct Star_Thresholds {
    float two_star = 0;
    float three_star = 0;
    TOLVAN_FIELDS(two_star, three_star)

    int starsFor(float score) const { return three_star <= score ? 3 : two_star <= score ? 2 : 1; }
};

struct Reports {
    bool accuracy = false;
    bool content = false;
    TOLVAN_FIELDS(accuracy, content)
};

/// Which bonus rows and report sections the end pages show.
struct Display {
    Reports reports;
    bool remaining_lives = false;
    bool speedy_answers = false;
    bool perfect_sets = false;
    bool longest_streaks = false;
    bool accurate_answer = false;
    bool errors = false;
    bool remaining_time = false;
    TOLVAN_FIELDS(reports, remaining_lives, speedy_answers, perfect_sets, longest_streaks, accurate_answer,
                  errors, remaining_time)
};

struct End_Screen {
    Star_Thresholds star_thresholds;
    Display display;
    TOLVAN_FIELDS(star_thresholds, display)
};

/// A level's score rules.
struct Score_algo {
    Limiter limiter;
    Marks marks;
    End_Screen end_screen;
    TOLVAN_FIELDS(limiter, marks, end_screen)
};

} // namespace tolvan
