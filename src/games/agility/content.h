#pragma once

#include "frame/hints/hint_structure.h"

namespace tolvan::agility {

struct QuestionModel {
    struct Options {
        std::string answer;
        bool correct = false;
        int id = 0;
    };

    static constexpr const char* SECTION = "sections";
    static constexpr const char* CORRECT_COUNT = "correct_count";
    static constexpr const char* HINT = "hint";
    static constexpr const char* ID = "id";
    static constexpr const char* QUESTION = "question";
    static constexpr const char* OPTIONS = "options";
    static constexpr const char* ANSWER = "answer";
    static constexpr const char* CORRECT = "correct";

    /// Questions of one kind share an id, which names their row of the content report.
    int id = 0;
    std::string question;
    std::vector<Options> options;
    /// The note that follows the answer; empty for none.
    std::string post_submit_text;
    HintStructure hint_structure;

    /// The first option marked right, which is the only one that counts; -1 when there is none.
    int correctAnsIndex() const;
    int getOptionID(int index) const { return options.at(index).id; }
};

/// These three refuse what cannot be played, so they belong inside `readLevelContent`.
std::vector<QuestionModel> readQuestions(const Json& content);
/// The seconds that the plane takes to fall.
int readHintTime(const Json& content);
/// Halves go to the even neighbour.
int roundLives(float lives);

} // namespace tolvan::agility
