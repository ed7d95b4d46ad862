#pragma once

#include "engine/ui/widgets.h"
#include "games/tapping/content.h"

namespace tolvan::tapping {

/// The card that opens each section with its question and a tip. It sits on the card's screen.
class sectionController : public Component {
public:
    /// The card's tap target.
    Ref<Button> question;
    /// The question on the card, and over the bubbles.
    Ref<Text> MainQuestion, QuestionTxt;
    Ref<Text> txtTips;
    Ref<Object> DropsPartical;

    void show(const Sections& section, float fadeIn);
    /// Lets the card go in a rush of bubbles, and ends when it is hidden.
    Task dissolve();
};

} // namespace tolvan::tapping
