/*
 * Edits one line of text held as UTF-32, so that the caret and the limit count code points and not
 * bytes. A static reference names the one field being edited, and focus() ends the previous edit
 * before it takes over. Real keystrokes are read in update() of the focused field, while screen
 * keys call type() and pressKey() directly. Edits from both finish in moveCaret(), which also
 * redraws the text, so a change of the characters must be followed by it.
 */
#include "engine/ui/input_field.h"

#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_keyboard.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"

#include <algorithm>
#include <limits>

namespace tolvan {
namespace {

constexpr long blinkFrames = 32;

// Refuses control characters and the replacement character, so a typed "a", line break, "b"
// becomes "ab" and stays one line.
bool accepts(InputField::Content content, char32_t character) {
    const bool control = character < ' ' || (character >= 0x7F && character < 0xA0);
    if (control || character == U'\uFFFD')
        return false;
    if (content == InputField::Content::Digits)
        return character >= '0' && character <= '9';
    return content != InputField::Content::Email || character != ' ';
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters)
        utf8::append(text, character);
    return text;
}

} // namespace

std::string InputField::text() const {
    return encode(characters_);
}

void InputField::setText(std::string_view text) {
    characters_.clear();
    // insert() writes at the caret, so a place left over from a longer text would lie outside the
    // emptied string.
    caret_ = 0;
    insert(text);
}

void InputField::focus() {
    // Cleared even if the field has the focus already: a remembered press outside would otherwise
    // end the edit at the next release.
    pressedOutside_ = false;
    if (focused() || !live() || !interactable)
        return;
    // Comes before the lines below, since endEdit() clears wantsText and the editing field, which
    // this one then sets for itself.
    if (editing_)
        editing_->endEdit();
    editing_ = this;
    input().wantsText = true;
    keystrokesReadFrame_ = gameTime().frame();
    parts_.highlight->setActive(true);
    moveCaret(characters_.size());
    if (!input().hasScreenKeyboard) {
        keyboard_ = ScreenKeyboard::of(object());
        keyboard_->offer(*this);
    }
}

// Does nothing without the focus, so update() and onDeactivate() may call it freely and onEndEdit
// is raised once for an edit. The event comes last, when a listener finds the field closed and can
// focus another.
void InputField::endEdit() {
    if (!focused())
        return;
    editing_ = nullptr;
    input().wantsText = false;
    parts_.highlight->setActive(false);
    parts_.caret->setEnabled(false);
    moveCaret(0);
    if (keyboard_)
        keyboard_->close();
    onEndEdit.raise(text());
}

void InputField::type(std::string_view typed) {
    const std::size_t before = characters_.size();
    insert(typed);
    // insert() can only add, so an equal length means that nothing was accepted and there is no
    // change to tell.
    if (characters_.size() != before)
        onChange.raise(text());
}

void InputField::pressKey(Key key) {
    switch (key) {
    case Key::Backspace: erase(); break;
    // The caret is unsigned: 0 - 1 would wrap to a huge number, which moveCaret() would cut down
    // to the end of the text. Right needs no check because of that same cut.
    case Key::Left: moveCaret(caret_ > 0 ? caret_ - 1 : 0); break;
    case Key::Right: moveCaret(caret_ + 1); break;
    case Key::Enter: submit(); break;
    case Key::Escape: endEdit(); break;
    case Key::Tab:
        if (InputField* next = following(true))
            next->focus();
        break;
    default: break;
    }
}

void InputField::onRelease(bool tapped) {
    if (!tapped)
        return;
    audio().play(AudioClip(theme::pressSound));
    if (!focused()) {
        focus();
        return;
    }
    moveCaretToPointer();
    // The first tap only takes the focus, with the caret at the end. Later ones place the caret
    // and use open(), not offer(), which brings back a keyboard that had stood aside.
    if (keyboard_)
        keyboard_->open(*this);
}

void InputField::update() {
    if (!interactable)
        endEdit();
    if (!focused())
        return;
    // Shown for frames 0 to 31 after the last caret move, hidden for 32 to 63, and so on. A move
    // restarts the count, so the caret stays visible while someone types.
    parts_.caret->setEnabled((gameTime().frame() - caretMovedFrame_) / blinkFrames % 2 == 0);
    readKeystrokes();
    followPointer();
}

void InputField::insert(std::string_view text) {
    // Refused characters do not count towards the limit: "1a234" in a Digits field with a limit of
    // 3 gives "123".
    for (std::size_t offset = 0; offset < text.size() && characters_.size() < characterLimit;)
        if (const char32_t character = utf8::next(text, offset); accepts(content_, character))
            characters_.insert(caret_++, 1, character);
    // Needed even when nothing was inserted, as setText("") relies on it to redraw the emptied
    // line.
    moveCaret(caret_);
}

void InputField::erase() {
    if (caret_ == 0)
        return;
    characters_.erase(caret_ - 1, 1);
    moveCaret(caret_ - 1);
    onChange.raise(text());
}

// Goes on to the next field only when onSubmit has no listeners, and never wraps round. On the
// last field it ends the edit, so onEndEdit is raised before onSubmit.
void InputField::submit() {
    if (InputField* next = onSubmit.hasListeners() ? nullptr : following(false)) {
        next->focus();
        return;
    }
    endEdit();
    onSubmit.raise(text());
}

void InputField::moveCaret(std::size_t place) {
    caret_ = std::min(place, characters_.size());
    caretMovedFrame_ = gameTime().frame();
    parts_.text->setText(shown(characters_.size()));
    parts_.placeholder->object().setActive(characters_.empty());

    Object& caret = parts_.caret->object();
    const float room = std::max(caret.parent()->size().x - caret.size().x, 0.f);
    // Without the focus x is 0, so a long text from setText() shows its beginning although the
    // caret stands at its end.
    const float x = focused() ? widthOf(caret_) : 0;
    const float furthest = std::max(widthOf(characters_.size()) - room, 0.f);
    // Scrolls only as far as keeps the caret in view. With room 100, a text 250 wide and the caret
    // at its end, the line scrolls by 150 and the caret stands at 100. Moved back to 40, it pulls
    // the scroll down to 40. The inner minimum closes the gap on the right after an erase.
    scrolled_ = std::clamp(std::min(scrolled_, furthest), x - room, x);
    parts_.text->object().position.x = -scrolled_;
    caret.position.x = x - scrolled_;
}

void InputField::moveCaretToPointer() {
    const Object& line = parts_.text->object();
    const float x =
        scene().camera().project(line.worldMatrix()).unproject(input().pixel()).x - line.rect().min.x;
    std::size_t place = 0;
    // Compares with the middle of each character: with edges at 0, 10 and 20, a tap at 14 passes
    // the middle at 5 but not the one at 15, so the caret goes to place 1.
    while (place < characters_.size() && (widthOf(place) + widthOf(place + 1)) / 2 < x)
        ++place;
    moveCaret(place);
}

void InputField::readKeystrokes() {
    // A field that got the focus in this frame has been handed its share already.
    if (keystrokesReadFrame_ == gameTime().frame())
        return;
    // Strokes go to the field being edited at that moment, not to this one: for "ab", Tab, "c" in
    // one frame, "c" lands in the next field. After Enter or Escape has ended the edit, the rest
    // is dropped.
    for (const WindowEvent& stroke : input().keystrokes()) {
        if (!editing_)
            return;
        if (stroke.kind == WindowEvent::Kind::KeyDown) {
            editing_->pressKey(stroke.key);
            continue;
        }
        if (keyboard_)
            keyboard_->standAside();
        editing_->type(stroke.text);
    }
}

void InputField::followPointer() {
    if (input().pressed()) {
        const PointerTarget* target = hitTest(input().pixel()).target;
        // A press on nothing counts as outside. One on the screen keyboard does not, or its keys
        // would end the edit they type into.
        pressedOutside_ = target != this && !(target && keyboard_ && keyboard_->holds(target->object()));
    }
    // Not at the press: the page would slide back and take the pressed button from under the finger.
    if (input().released() && pressedOutside_)
        endEdit();
}

// Passwords give one dot for each character. widthOf() measures this same string, so the caret
// lines up with the dots.
std::string InputField::shown(std::size_t count) const {
    return encode(content_ == Content::Password ? std::u32string(count, U'•') : characters_.substr(0, count));
}

float InputField::widthOf(std::size_t count) const {
    constexpr float endless = std::numeric_limits<float>::infinity();
    return TextLayout(shown(count), parts_.text->style(), {endless, endless}).size().x;
}

InputField* InputField::following(bool wrapRound) const {
    std::vector<PlacedVisual> fields = placeVisuals();
    const auto own = std::ranges::find(fields, this, &PlacedVisual::visual);
    if (own == fields.end())
        return nullptr;
    // Read before the list is reordered, after which `own` no longer points at this field's entry.
    const int layer = own->placement.layer;
    // From B in A, B, C, wrapping gives C, A, B and not wrapping gives C. This field comes last
    // when wrapping, so a lone field finds itself.
    if (wrapRound)
        std::ranges::rotate(fields, own + 1);
    else
        fields.erase(fields.begin(), own + 1);

    for (const auto& [visual, placement] : fields) {
        auto* field = dynamic_cast<InputField*>(visual);
        if (field && field->interactable && placement.interactable && placement.takesPointer &&
            placement.layer == layer)
            return field;
    }
    return nullptr;
}

} // namespace tolvan
