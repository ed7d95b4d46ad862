#pragma once

#include "engine/ui/text.h"

namespace tolvan::purchasing {

/// The box above the stall, through which the questions roll.
class QuestionLine : public Component {
public:
    explicit QuestionLine(Text& line) : line_(line) {}

    void unfold();
    /// Rolls the old question out and the new one in. Ends when it has been spoken.
    Task NewQuestiontextAndAnimation(std::string question, std::string audioUrl);

private:
    Ref<Text> line_;
};

QuestionLine& addQuestionLine(Object& hud);

} // namespace tolvan::purchasing
