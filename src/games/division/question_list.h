#pragma once

#include "frame/hints/hint_structure.h"

namespace tolvan::division {

/// What one stack stands for.
struct OptionModle {
    int id = 0;
    /// "int" or "math"; only the algebra mode tells them apart.
    std::string type{};
    /// The stack's label, and the letter that the Roman modes repeat.
    std::string display{};
    /// The number or term that one block is worth.
    std::string value{};
    TOLVAN_FIELDS(id, type, display, value)
};

struct QuestionModle {
    int id = 0;
    std::string question;
    std::string audio_url;
    std::vector<OptionModle> options;
    /// Spelled exactly as the mode builds it.
    std::string answer;
    HintStructure hint_structure;
    /// A note shown after the answer, right or wrong.
    std::string post_submit_text;
    std::string mode;
    TOLVAN_FIELDS(id, question, audio_url, options, answer, hint_structure, post_submit_text, mode)
};

/// A level's content.
struct QuestionList {
    std::vector<QuestionModle> sections;
    TOLVAN_FIELDS(sections)
};

/// Refuses a level that cannot be played; see `readLevelContent`.
QuestionList readQuestionList(const Json& content);

} // namespace tolvan::division
