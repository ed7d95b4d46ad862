/*
 * Shows the pages one at a time inside a masked window. A swipe and the button both end in turn(),
 * which moves the page number first and then starts a slide of the two pages and the marker dot.
 * Pages before the current one rest at x = -1000 and later ones at +1000, so a page always enters
 * from the side where it waits. The button's label is also its state: "Done" closes the panel, any
 * other text turns the page.
 */
#include "frame/level/instruction_panel.h"

#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/mask.h"
#include "services/layers.h"

namespace tolvan {
namespace {

// Wider than the 900-unit page window, so a page at rest lies wholly outside the mask.
constexpr float pageDistance = 1000;
constexpr float slideSeconds = 0.2f;

} // namespace

void InstructionPanel::onActivate() {
    listen(m_NextButton->onClick, &InstructionPanel::NextbuttonMethod);
    m_CurruntContentNo = 0;
    m_EnableInput = true;
    // Rebuilds the resting layout from scratch, since an earlier showing leaves the pages it
    // passed on the left.
    for (int page = 0; page < pageCount(); ++page)
        m_Contents[page]->position.x = page == 0 ? 0 : pageDistance;
    if (!m_Dots.empty())
        m_BlueDot->position = m_Dots[0]->position;
    buttonText().setText(m_Contents.empty() ? "Done" : "Next");
    tween::fade(object().get<CanvasGroup>(), 1, 0.2f);
}

void InstructionPanel::onRelease(bool) {
    const Vec2 m_LastPos = input().pixel();
    Direction(m_FirstPos, m_LastPos);
}

void InstructionPanel::Direction(Vec2 first, Vec2 last) {
    // Works on screen pixels: a move of one pixel or less, or a purely vertical one, turns
    // nothing. A finger moving left (first.x > last.x) brings the next page.
    if ((last - first).length() > 1 && first.x != last.x)
        turn(first.x > last.x ? 1 : -1);
    labelButton();
}

void InstructionPanel::NextbuttonMethod() {
    if (buttonText().text() == "Done")
        return object().setActive(false);
    turn(1);
    labelButton();
}

void InstructionPanel::turn(int direction) {
    const int target = m_CurruntContentNo + direction;
    if (target < 0 || target >= pageCount() || !m_EnableInput)
        return;
    // The exchange stores the new number and yields the old one, so slide() and labelButton()
    // already see the target page. From page 0 to 1, page 1 moves from 1000 to 0 and page 0 from 0
    // to -1000.
    const Ref<Object> m_PrevContent = m_Contents[std::exchange(m_CurruntContentNo, target)];
    const Ref<Object> m_CurruntContent = m_Contents[target];
    start(direction > 0 ? LeftSwipe(m_CurruntContent, m_PrevContent)
                        : RightSwipe(m_CurruntContent, m_PrevContent));
}

Task InstructionPanel::LeftSwipe(Ref<Object> current, Ref<Object> previous) {
    return slide(current, previous, -pageDistance);
}

Task InstructionPanel::RightSwipe(Ref<Object> current, Ref<Object> previous) {
    return slide(current, previous, pageDistance);
}

// restingPlace is for the page that leaves; the one that enters always ends at 0. Input stays off
// until the wait is over, so two slides never move the same page at once.
Task InstructionPanel::slide(Ref<Object> current, Ref<Object> previous, float restingPlace) {
    m_EnableInput = false;
    tween::moveX(previous, restingPlace, slideSeconds);
    tween::moveX(current, 0, slideSeconds);
    tween::moveX(m_BlueDot, m_Dots[m_CurruntContentNo]->position.x, slideSeconds);
    co_await realSeconds(slideSeconds);
    m_EnableInput = true;
}

// pageCount() is signed, so an empty list compares 0 < -1 and gives "Done".
void InstructionPanel::labelButton() {
    buttonText().setText(m_CurruntContentNo < pageCount() - 1 ? "Next" : "Done");
}

Object& buildInstructionPanel(Object& parent, const std::vector<InstructionPage>& pages) {
    Object& sheet = parent.addChild("instructions").inactive();
    ui::sheet(sheet, layer::startPage + 10).alpha = 0;

    Object& paper = sheet.addChild("panel").at(0, -10).sized(1000, 1580);
    ui::panel(paper);
    ui::ribbon(paper.addChild("title").anchored(anchor::top).at(0, -10), "How to play");
    Object& window = paper.addChild("pages").at(0, 110).sized(900, 1100);
    window.add<Mask>();
    std::vector<Ref<Object>> contents;
    std::vector<Ref<Object>> dots;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        Object& page = window.addChild(format("page {}", index + 1)).sized(900, 1100);
        Object& picture = page.addChild("picture").at(0, 150).sized(800, 760);
        ui::box(picture, mix(theme::sky, theme::white, 0.45f), 48);
        pages[index].illustrate(picture);
        ui::label(page.addChild("text").at(0, -400).sized(820, 280), pages[index].text, ui::maths(52));
        contents.push_back(page);

        // Centres the dots around x = 0, 70 units apart: three pages give -70, 0 and 70.
        const float x = (index - (pages.size() - 1) / 2.f) * 70;
        dots.push_back(ui::box(paper.addChild("dot").at(x, -480).sized(32, 32), theme::sand).object());
    }
    Object& marker = ui::box(paper.addChild("marker").sized(42, 42), theme::blue).object();
    Button& next = ui::button(paper.addChild("next").at(0, -630).sized(460, 150), "Next", theme::green);
    sheet.add<InstructionPanel>(InstructionPanel::Parts{
        .m_Contents = contents,
        .m_Dots = dots,
        .m_BlueDot = marker,
        .m_NextButton = next,
    });
    return sheet;
}

} // namespace tolvan
