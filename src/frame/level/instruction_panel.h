#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// One page of "how to play": a sentence and a picture, built in a rectangle of 800 x 760 units.
struct InstructionPage {
    std::string text;
    std::function<void(Object& picture)> illustrate;
};

/// Pages that the child swipes through, or steps through with a button that turns from Next into Done.
class InstructionPanel : public PointerTarget {
public:
    struct Parts {
        /// The pages, and a dot for each.
        std::vector<Ref<Object>> m_Contents;
        std::vector<Ref<Object>> m_Dots;
        /// Marks the dot of the page shown.
        Object& m_BlueDot;
        Button& m_NextButton;
    };

    explicit InstructionPanel(const Parts& parts)
        : m_Contents(parts.m_Contents), m_Dots(parts.m_Dots), m_BlueDot(parts.m_BlueDot),
          m_NextButton(parts.m_NextButton) {}

    bool tappable() const override { return false; }
    void onPress(Vec2 pixel) override { m_FirstPos = pixel; }
    void onRelease(bool tapped) override;

protected:
    void onActivate() override;

private:
    void Direction(Vec2 first, Vec2 last);
    void NextbuttonMethod();
    /// Slides to the next page (1) or the one before (-1), if there is one and no slide is under way.
    void turn(int direction);
    Task LeftSwipe(Ref<Object> current, Ref<Object> previous);
    Task RightSwipe(Ref<Object> current, Ref<Object> previous);
    Task slide(Ref<Object> current, Ref<Object> previous, float restingPlace);
    void labelButton();
    Text& buttonText() const { return m_NextButton->object().child("label").get<Text>(); }
    int pageCount() const { return static_cast<int>(m_Contents.size()); }

    std::vector<Ref<Object>> m_Contents;
    std::vector<Ref<Object>> m_Dots;
    Ref<Object> m_BlueDot;
    Ref<Button> m_NextButton;
    int m_CurruntContentNo = 0;
    Vec2 m_FirstPos;
    /// Clear during a slide.
    bool m_EnableInput = true;
};

/// Built inactive; `GameHomePageScript` shows it on the first visit.
Object& buildInstructionPanel(Object& parent, const std::vector<InstructionPage>& pages);

} // namespace tolvan
