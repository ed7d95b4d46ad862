/*
 * Builds a question's answer buttons in a grid sized to the room there is, and passes their clicks
 * on as one event that carries the chosen answer. Each new set replaces the last and starts
 * closed, so setOpen must be called before an answer can be chosen. The verdict is then shown on
 * the single button.
 */
#include "games/purchasing/answer_buttons.h"

#include "engine/base/format.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "games/purchasing/verdict.h"

#include <algorithm>

namespace tolvan::purchasing {
namespace {

constexpr Color buttonColor = Color::hex(0xFFE08A);
constexpr float spacing = 20;
constexpr float tallestButton = 210;

/// Up to three answers stand one under another; more stand in at most four rows for as long as they fit.
int columnsFor(int count) {
    // A quarter of the count, rounded up: 4 to 8 answers give 2 columns and 9 give 3. From 57
    // answers on, the limit of 14 columns leads to a fifth row.
    return count <= 3 ? 1 : std::clamp((count + 3) / 4, 2, 14);
}

OnThisButtonClicked& buildAnswerButton(Object& object, const PurchasingOptions& option) {
    ui::button(object, option.answer, buttonColor);
    object.child("label").get<Text>().setStyle(ui::maths(68, true));
    return object.add<OnThisButtonClicked>(option);
}

} // namespace

void OnThisButtonClicked::showVerdict() {
    // A right answer changes colour 0.2 s later than a wrong one, so when both are shown together
    // the wrong one leads.
    tween::color(object().get<Image>(), colorOf(m_AnswerIntrigrity), 0.2f,
                 {.delay = m_AnswerIntrigrity ? 0.2f : 0});
    stamp(object().addChild("mark").anchored(anchor::topRight).at(-34, -30).sized(84, 84),
          m_AnswerIntrigrity);
}

void OnThisButtonClicked::clearVerdict() {
    tween::color(object().get<Image>(), buttonColor, 0.2f);
}

void AnswerButtons::SetingButtonAnswers(const std::vector<PurchasingOptions>& options) {
    object().destroyChildren();
    // Drops the references to the buttons that were just destroyed.
    m_ButtonContainer.clear();
    const int count = static_cast<int>(options.size());
    const int columns = columnsFor(count);
    const int rows = (count + columns - 1) / columns;
    const Vec2 room = object().size();
    // Adding one gap to the room lets each column pay for its own: 1300 wide in 2 columns gives
    // 1320 / 2 - 20 = 640.
    const Vec2 size{std::min((room.x + spacing) / columns - spacing, 640.f),
                    std::min((room.y + spacing) / rows - spacing, tallestButton)};

    Object& grid = object().addChild("grid").stretched();
    group_ = grid.add<CanvasGroup>();
    for (const PurchasingOptions& option : options) {
        Object& place = grid.addChild(format("answer {}", m_ButtonContainer.size() + 1)).sized(size);
        OnThisButtonClicked& answer = buildAnswerButton(place, option);
        Button& button = place.get<Button>();
        button.interactable = false;
        button.onClick.add(answer, [this, &answer] { OnClicked.raise(answer); });
        m_ButtonContainer.push_back(button);
        tween::scale(place.scaled(0.6f), 1, 0.25f, {.ease = Ease::OutBack});
    }
    // Comes after the loop, when all the buttons are there to be arranged.
    grid.add<Layout>(columns, Vec2{spacing, spacing}).arrange();
}

// A button that is closed before it was ever opened stays pale.
void AnswerButtons::setOpen(bool open) {
    for (Button& button : m_ButtonContainer) {
        button.interactable = open;
        // Once lit they stay so, or the verdict would look pale too.
        button.dims &= !open;
    }
}

// Needs an earlier call of SetingButtonAnswers, which makes the group. It leaves interactable as
// it is; that is setOpen's part.
void AnswerButtons::setVisible(bool visible) {
    tween::fade(group_, visible ? 1 : 0, 0.2f);
}

void AnswerButtons::rockAll() {
    for (const Button& button : m_ButtonContainer)
        rock(button.object());
}

} // namespace tolvan::purchasing
