#pragma once

#include "games/division/answer_calculator.h"

namespace tolvan::division {

/// How a play stands. Each load of the scene has its own.
struct DivisionGlobleVariables {
    std::vector<QuestionModle> questions;
    /// Before the first question, -1.
    int questionIndex = -1;
    /// The right answers that win the level.
    int requiredQuestions = 0;
    /// What the stacks make.
    BuiltAnswer answerTocheck;

    int livesCount = 0;
    int correctAnswer = 0;
    int speedyCount = 0;
    /// The speedy answers' points, each truncated.
    int speedyPoints = 0;
    /// Speedy points included.
    int score = 0;

    const QuestionModle& question() const { return questions.at(questionIndex); }
    bool enoughRight() const { return correctAnswer >= requiredQuestions; }
    bool atLastQuestion() const { return questionIndex + 1 == std::ssize(questions); }
};

} // namespace tolvan::division
