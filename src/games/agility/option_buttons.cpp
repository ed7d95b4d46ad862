/*
 * Lays out the answer buttons of a question and shows what became of a tap. `show` replaces the
 * whole set, and the other methods address buttons by their position in it, which is also what
 * `onTap` reports. Marking works through the children that `dressOption` creates, so a button must
 * be dressed before it is marked. The instruction pages use the same two functions for their
 * pictures.
 */
#include "games/agility/option_buttons.h"

#include "engine/base/format.h"
#include "engine/ui/widgets.h"
#include "frame/effects/iam_answer.h"

#include <algorithm>

namespace tolvan::agility {
namespace {

constexpr float gap = 20;
constexpr float highestButton = 200;
constexpr float pressedScale = 0.9f;

Text& textOf(Object& button) {
    return button.child("Text").get<Text>();
}

/// Where one of `count` buttons stands in an area round the origin. A short second row is centred.
Rect cellOf(int index, int count, Vec2 area) {
    const int rows = count > 3 ? 2 : 1;
    // Rounds up, so the first row is the fuller one: five options give three columns and rows of
    // three and two.
    const int columns = (count + rows - 1) / rows;
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    // One gap is added to the area because the last column and row need none after them. Five
    // options in 1020 x 300 get a pitch of about 347 x 160.
    const Vec2 pitch{(area.x + gap) / columns, std::min((area.y + gap) / rows, highestButton + gap)};
    // Counts in pitches from the centre, with y upwards. The last of five has row 1 and two in its
    // row, so its steps are 0.5 and -0.5.
    const Vec2 steps{index % columns - (inRow - 1) / 2.f, (rows - 1) / 2.f - row};
    // Taking at least half the pitch keeps the width positive when the columns are narrower than
    // the gap.
    return Rect::around(steps * pitch, {std::max(pitch.x - gap, pitch.x / 2), pitch.y - gap});
}

} // namespace

// The names "face" and "Text" are looked up again by `markOption` and `textOf`.
void dressOption(Object& button, const std::string& answer) {
    ui::card(button.addChild("face").stretched(), theme::paper);
    ui::label(button.addChild("Text").stretched({14, 14, 4, 12}), answer, ui::maths(64, true));
}

void markOption(Object& button, bool right) {
    button.child("face").get<Image>().color = right ? theme::right : theme::wrong;
    textOf(button).setStyle(ui::colored(textOf(button).style(), theme::white));
    Object& mark = button.addChild("mark").anchored(anchor::topRight).at(-22, -4).sized(76, 76).scaled(0);
    ui::image(mark, right ? "ui/right" : "ui/wrong");
    tween::scale(mark, 1, 0.25f, {.ease = Ease::OutBack});
}

void OptionButtons::show(const std::vector<QuestionModel::Options>& options) {
    object().destroyChildren();
    // Goes with the destruction above, so that positions start again from 0 and no entry refers to
    // an old button.
    buttons_.clear();
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) {
        const Rect cell = cellOf(index, count, object().size());
        Object& button =
            object().addChild(format("option {}", index + 1)).at(cell.centre()).sized(cell.size());
        Image& halo = ui::box(button.addChild("halo").stretched(Insets::all(-10)), theme::clear, 42);
        dressOption(button, options[index].answer);
        button.add<CanvasGroup>();
        const IamAnswer& answer = button.add<IamAnswer>(halo, index);
        // The captured answer sits on the same object as the button that calls it.
        button.add<Button>().onClick.add(*this, [this, &answer] { onTap.raise(answer.answer()); });
        tween::scale(button.scaled(0.7f), 1, 0.25f, {.ease = Ease::OutBack});
        buttons_.push_back(button);
    }
}

void OptionButtons::markRight(int index) {
    markOption(button(index).scaled(pressedScale), true);
    tween::fade(button(index).get<IamAnswer>().background(), 1, 0.15f);
}

void OptionButtons::markWrong(int index) {
    markOption(button(index).scaled(pressedScale), false);
    tween::shake(button(index), {16, 0}, 0.35f);
}

void OptionButtons::reveal(int right, int tapped, float duration) {
    Object& answer = button(right);
    markOption(answer, true);
    // The longer text ends in the answer, which the tick must not cover.
    answer.child("mark").anchored(anchor::topLeft).at(22, 4);
    Text& text = textOf(answer);
    text.setText("Correct Answer = " + text.text());
    // A smaller size than the 64 of `dressOption`, to make room for the added words.
    text.setStyle(ui::colored(ui::maths(54), theme::white));
    for (int index = 0; index < std::ssize(buttons_); ++index) {
        if (index == right)
            continue;
        // These die with their buttons, so none of them can come back into the next question.
        CanvasGroup& group = button(index).get<CanvasGroup>();
        // The wrong options go at once, but the tapped one only halfway: with a duration of 3 it
        // fades after 1.5 s, and all return after 3 s.
        tween::fade(group, 0, 0.1f, {.delay = index == tapped ? duration / 2 : 0});
        tween::fade(group, 1, 0.1f, {.delay = duration});
    }
}

void OptionButtons::fadeTo(float alpha, float delay) {
    // Without this, a fade still waiting out its delay could hide the buttons after `comeBack`.
    fade_.kill();
    fade_ = tween::fade(object().get<CanvasGroup>(), alpha, 0.15f, {.delay = delay});
}

} // namespace tolvan::agility
