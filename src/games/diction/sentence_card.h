#pragma once

#include "engine/ui/widgets.h"

namespace tolvan::diction {

/// The sheet that carries each sentence in from the right and out to the left.
class SentenceCard : public Component {
public:
    struct Parts {
        Text& text;
        /// On its lower edge: says how the judgement went.
        Object& verdict;
    };

    explicit SentenceCard(const Parts& parts) : text_(parts.text), verdict_(parts.verdict) {}

    Text& text() const { return *text_; }

    /// Slides it out.
    Task TextAnimation();
    void slideIn();
    void correctTo(std::string sentence);
    /// Shows whether the child judged rightly, and shakes if not.
    void mark(bool right);

private:
    Ref<Text> text_;
    Ref<Object> verdict_;
};

/// Makes an object a sheet of paper, and returns the text on it.
Text& dressAsSheet(Object& object, std::string sentence);

/// Built out of sight.
SentenceCard& addSentenceCard(Object& object);

} // namespace tolvan::diction
