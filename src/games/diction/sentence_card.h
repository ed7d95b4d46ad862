#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// The sheet that carries each sentence in from the right and out to the left.
class SentenceCard : public Component {
public:
    Ref<Text> text;
    /// On its lower edge: says how the judgement went.
    Ref<Object> verdict;

    /// Slides it out.
    Task TextAnimation();
    void slideIn();
    void correctTo(std::string sentence);
    /// Shows whether the child judged rightly, and shakes if not.
    void mark(bool right);
};

/// Makes an object a sheet of paper, and returns the text on it.
Text& dressAsSheet(Object& object, std::string sentence);

/// Built out of sight.
SentenceCard& addSentenceCard(Object& object);

} // namespace tolvan::diction
