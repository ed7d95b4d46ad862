/*
 * Builds a keyboard out of ordinary buttons and sends its keys to the edited field through type()
 * and pressKey(). of() keeps one keyboard for each canvas. open() and close() set or clear the
 * field, and animate() turns that into motion by moving risen_ and lift_ towards their targets.
 * adjust() lifts the canvas placement, and place() takes the same lift off the panel's position,
 * so that the panel's own rise stays independent of it.
 */
#include "engine/ui/screen_keyboard.h"

#include "engine/base/strings.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace tolvan {
namespace {

// Nine keys across are the most that stay large enough for a finger, so the letters run from A to Z.
constexpr int columns = 9;
constexpr Vec2 cell{theme::touchSize, 136};
constexpr float padding = 20;
// 4 rows of 136 and 2 paddings of 20 make 584.
constexpr float height = 4 * cell.y + 2 * padding;

// Indexed by symbols, then by shifted. showPage() reads each page with the index of a key, and the
// keys are counted from the first page, so all four need the same 26 characters in length.
constexpr std::u32string_view pages[2][2] = {
    {U"abcdefghijklmnopqrstuvwxyz", U"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {U"1234567890-_+'!?,:#$%&*=/₹", U"1234567890\"();<>[]{}\\|^`~×"},
};

constexpr Color boardColor = Color::hex(0x3A3170);
constexpr Color commandColor = theme::lilac;

/// A key whose top left corner and size are given in cells.
Object& addKey(Object& pad, std::string name, Vec2 corner, Vec2 cells = {1, 1}) {
    // Cells count downwards from the top, hence the minus below: a key one cell high in row 3 has
    // its centre at 3.5 cells, which is y = -476.
    const Vec2 centre = (corner + cells / 2) * cell;
    Object& key = pad.addChild(std::move(name)).anchored(anchor::topLeft).at(centre.x, -centre.y);
    key.sized(cells * cell).add<Button>();
    return key;
}

void addCap(Object& key, Color color) {
    ui::card(key.addChild("cap").stretched(Insets::all(6)), color).borderScale = 0.75f;
}

void dressWithText(Object& key, std::string text, Color color, float size) {
    addCap(key, color);
    ui::label(key.addChild("label").stretched({12, 12, 6, 14}), std::move(text),
              {.size = size, .bold = true});
}

void dressWithIcon(Object& key, std::string_view icon, Color color) {
    addCap(key, color);
    ui::icon(key.addChild("icon").at(0, 4).sized(68, 68), icon, ui::readableOn(color));
}

// Jumps to the target once it is less than 2 units away. Easing alone would only creep closer, and
// place() hides the panel only when risen_ is exactly 0.
float approach(float value, float target) {
    return std::abs(target - value) < 2 ? target : mix(value, target, 0.35f);
}

} // namespace

ScreenKeyboard& ScreenKeyboard::of(const Object& object) {
    const Canvas* own = object.inParents<Canvas>();
    Object& canvas = own ? own->object() : scene().canvas();
    ScreenKeyboard* existing = canvas.tryGet<ScreenKeyboard>();
    if (existing)
        return *existing;
    ScreenKeyboard& keyboard = canvas.add<ScreenKeyboard>();
    keyboard.panel_ = canvas.spawn([&](Object& parent) -> Object& { return keyboard.buildPanel(parent); });
    return keyboard;
}

void ScreenKeyboard::open(InputField& field) {
    // Removes the dismiss listener of an earlier open(), which would otherwise be added twice. The
    // panel does not drop in between, since risen_ is left as it is.
    close();
    field_ = field;
    standingAside_ = false;
    input().onDismiss.add(*this, [this] { field_->endEdit(); });

    const bool digits = field.content() == InputField::Content::Digits;
    panel_->child("numbers").setActive(digits);
    panel_->child("letters").setActive(!digits);
    // Shift starts on only for an empty Text field, so a sentence begins with a capital. Email and
    // Password fields start in small letters.
    showPage(false, field.content() == InputField::Content::Text && field.text().empty());
    place();
}

void ScreenKeyboard::offer(InputField& field) {
    if (!standingAside_)
        open(field);
}

// Leaves the field's own edit alone and keeps risen_, so the panel slides out over the next calls
// of animate().
void ScreenKeyboard::close() {
    field_ = nullptr;
    input().onDismiss.remove(*this);
    place();
}

void ScreenKeyboard::standAside() {
    standingAside_ = true;
    // Zeroed before close(), whose place() then hides the panel at once instead of letting it
    // slide.
    risen_ = lift_ = 0;
    close();
}

bool ScreenKeyboard::holds(const Object& object) const {
    return &object == panel_.get() || (object.parent() && holds(*object.parent()));
}

void ScreenKeyboard::adjust(Placement& placement) const {
    placement.world.origin += placement.world.up * lift_;
}

void ScreenKeyboard::animate() {
    // By frames, not by game time, which may stand still.
    risen_ = approach(risen_, field_ ? height : 0);
    // The cap keeps the canvas from rising further than the panel has, so risen_ - lift_ in
    // place() stays at 0 or above.
    lift_ = std::min(approach(lift_, liftNeeded()), risen_);
    place();
}

Object& ScreenKeyboard::buildPanel(Object& canvas) {
    // The pivot is at the top edge, so at position 0 the panel lies wholly below the canvas and
    // its y is the height that shows.
    Object& panel = canvas.addChild("keyboard").inactive().spanning(0, height).pivoted(anchor::top);
    ui::box(panel.onLayer(layer::popUp), boardColor, 0);
    ui::box(panel.addChild("edge").spanning(1, 6).pivoted(anchor::top), theme::purple, 0);
    // Catches taps in the gaps between keys. InputField::followPointer() then finds the panel
    // under the pointer and keeps the edit going.
    panel.add<Blocker>();
    panel.add<CanvasGroup>();
    buildLetterPad(panel.addChild("letters").sized(cell * Vec2{columns, 4}));
    buildNumberPad(panel.addChild("numbers").sized(cell * Vec2{columns, 4}));
    return panel;
}

void ScreenKeyboard::buildLetterPad(Object& pad) {
    // 26 letters in rows of 9 end at column 7 of row 2, which leaves column 8 for backspace. The
    // labels stay empty until open() calls showPage(), as that needs panel_, which is set only
    // after the building.
    for (int i = 0; i < std::ssize(pages[0][0]); ++i) {
        Object& key = addKey(pad, "", {static_cast<float>(i % columns), static_cast<float>(i / columns)});
        addTypingKey(key, "");
        // Kept in the order of the pages, since showPage() matches keys to characters by index.
        characterKeys_.emplace_back(key);
    }

    // The bottom row fills the 9 columns: 1 + 1.25 + 1 + 2.5 + 1 + 1 + 1.25. A wider key has to
    // take its room from another.
    Object& shift = addKey(pad, "shift", {0, 3});
    dressWithIcon(shift, "shift", commandColor);
    shift.get<Button>().onClick.add(*this, [this] { showPage(symbols_, !shifted_); });

    Object& page = addKey(pad, "symbols", {1, 3}, {1.25f, 1});
    dressWithText(page, "", commandColor, theme::bodySize);
    page.get<Button>().onClick.add(*this, [this] { showPage(!symbols_, false); });

    addTypingKey(addKey(pad, "at", {2.25f, 3}), "@");
    addTypingKey(addKey(pad, "space", {3.25f, 3}, {2.5f, 1}), " ");
    ui::box(pad.child("space").addChild("bar").at(0, -14).sized(120, 8), commandColor);
    addTypingKey(addKey(pad, "dot", {5.75f, 3}), ".");
    Object& backspace = addKey(pad, "backspace", {8, 2});
    Object& hide = addKey(pad, "hide", {6.75f, 3});
    addEditingKeys(backspace, addKey(pad, "enter", {7.75f, 3}, {1.25f, 1}), hide);
}

void ScreenKeyboard::buildNumberPad(Object& pad) {
    // Four columns of 2.25 cells: three for the digits and one for backspace and enter. Digit 8
    // has i = 7, so its corner is at column 2.25, row 2.
    constexpr float wide = columns / 4.f;
    for (int i = 0; i < 9; ++i) {
        const std::string digit = std::to_string(i + 1);
        addTypingKey(addKey(pad, digit, {i % 3 * wide, static_cast<float>(i / 3)}, {wide, 1}), digit);
    }
    addTypingKey(addKey(pad, "0", {wide, 3}, {2 * wide, 1}), "0");
    Object& backspace = addKey(pad, "backspace", {3 * wide, 0}, {wide, 2});
    Object& hide = addKey(pad, "hide", {0, 3}, {wide, 1});
    addEditingKeys(backspace, addKey(pad, "enter", {3 * wide, 2}, {wide, 2}), hide);
}

void ScreenKeyboard::addTypingKey(Object& key, const std::string& text) {
    dressWithText(key, text, theme::paper, theme::headingSize);
    key.get<Button>().onClick.add(*this, [this, &key] {
        // Reads the label at the time of the click, so one listener serves whichever page is
        // showing.
        field_->type(key.child("label").get<Text>().text());
        // Shift lasts for one key on the letter page, but the second page of symbols stays until
        // it is switched.
        if (shifted_ && !symbols_)
            showPage(false, false);
    });
}

void ScreenKeyboard::addEditingKeys(Object& backspace, Object& enter, Object& hide) {
    const auto connect = [this](Object& key, std::string_view icon, Color color, Key stroke) {
        dressWithIcon(key, icon, color);
        key.get<Button>().onClick.add(*this, [this, stroke] { field_->pressKey(stroke); });
    };
    connect(backspace, "backspace", commandColor, Key::Backspace);
    connect(enter, "check", theme::leaf, Key::Enter);
    connect(hide, "down", commandColor, Key::Escape);
}

void ScreenKeyboard::showPage(bool symbols, bool shifted) {
    symbols_ = symbols;
    shifted_ = shifted;
    for (std::size_t i = 0; i < characterKeys_.size(); ++i) {
        Object& key = *characterKeys_[i];
        key.name.clear();
        utf8::append(key.name, pages[symbols][shifted][i]);
        key.child("label").get<Text>().setText(key.name);
    }
    panel_->child("letters/shift/cap").get<Image>().color = shifted ? theme::gold : commandColor;
    panel_->child("letters/symbols/label").get<Text>().setText(symbols ? "abc" : "123");
}

float ScreenKeyboard::liftNeeded() const {
    if (!field_)
        return 0;
    const Object& field = field_->object();
    // The field's lower edge in the canvas's own units, to compare with the top of the risen
    // keyboard. With the canvas bottom at -960 and the field's edge at -800, the lift is 424 plus
    // the margin, held to at most 584.
    const float bottom = object().worldMatrix().unmap(field.worldMatrix().point(field.rect().min)).y;
    return std::clamp(object().rect().min.y + height + theme::margin - bottom, 0.f, height);
}

void ScreenKeyboard::place() {
    if (!panel_)
        return;
    panel_->position.y = risen_ - lift_;
    // The keys call field_ directly, so the panel takes the pointer only while there is one, even
    // if it is still sliding out.
    panel_->get<CanvasGroup>().takesPointer = static_cast<bool>(field_);
    panel_->setActive(risen_ > 0);
}

} // namespace tolvan
