#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "games/purchasing/content.h"

namespace tolvan::purchasing {

/// One answer's button.
class OnThisButtonClicked : public Component {
public:
    explicit OnThisButtonClicked(const PurchasingOptions& option)
        : m_ID(option.id), m_AnswerIntrigrity(option.correct) {}

    const int m_ID;
    /// Whether the answer is right.
    const bool m_AnswerIntrigrity;

    void showVerdict();
    void clearVerdict();
};

/// The current question's buttons, one for each option, in a grid that fills the object.
class AnswerButtons : public Component {
public:
    Event<OnThisButtonClicked&> OnClicked;

    /// The new buttons look pale until they are opened.
    void SetingButtonAnswers(const std::vector<PurchasingOptions>& options);
    void setOpen(bool open);
    /// Fades the buttons in or out. The next question's are visible again.
    void setVisible(bool visible);
    void rockAll();

private:
    std::vector<Ref<Button>> m_ButtonContainer;
    Ref<CanvasGroup> group_;
};

} // namespace tolvan::purchasing
