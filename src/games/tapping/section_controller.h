#pragma once

#include "engine/ui/widgets.h"
#include "games/tapping/content.h"

namespace tolvan::tapping {

/// The card that opens each section with its question and a tip. It sits on the card's screen.
class sectionController : public Component {
public:
    struct Parts {
        /// The card's tap target.
        Button& question;
        /// The question on the card, and over the bubbles.
        tolvan::Text& MainQuestion;
        tolvan::Text& QuestionTxt;
        tolvan::Text& txtTips;
        Object& DropsPartical;
    };

    explicit sectionController(Parts parts);

    Button& tapTarget() const { return question; }

    void show(const Sections& section, float fadeIn);
    /// Lets the card go in a rush of bubbles, and ends when it is hidden.
    Task dissolve();

private:
    Ref<Button> question;
    Ref<tolvan::Text> MainQuestion, QuestionTxt;
    Ref<tolvan::Text> txtTips;
    Ref<Object> DropsPartical;
};

} // namespace tolvan::tapping
