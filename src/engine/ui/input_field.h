#pragma once

#include "engine/gfx/window_event.h"
#include "engine/ui/pointer_target.h"

namespace tolvan {

class Graphic;
class ScreenKeyboard;
class Text;

/// One line of text that a person types, on a real keyboard or on the screen. It is never read as
/// markup. A tap starts the editing; Enter, Tab, a tap elsewhere or closing the keyboard ends it.
/// `ui::inputField` builds one.
class InputField : public PointerTarget {
public:
    enum class Content {
        Text,
        /// No spaces.
        Email,
        Digits,
        /// Shown as dots.
        Password,
    };

    /// The text and the caret hang from the left of one masked parent, in which they scroll.
    struct Parts {
        Ref<Text> text;
        Ref<Text> placeholder;
        Ref<Graphic> caret;
        /// Shown while the field is being edited.
        Ref<Object> highlight;
    };

    InputField(Parts parts, Content content) : parts_(std::move(parts)), content_(content) {}

    /// In characters.
    std::size_t characterLimit = 254;

    /// Raised by typing, not by `setText`.
    Event<const std::string&> onChange;
    /// Raised by Enter. While nobody listens, Enter goes on to the next field.
    Event<const std::string&> onSubmit;
    Event<const std::string&> onEndEdit;

    Content content() const { return content_; }
    std::string text() const;
    /// Keeps what could have been typed of it.
    void setText(std::string_view text);
    void clear() { setText(""); }

    bool focused() const { return editing_.get() == this; }
    void focus();
    void endEdit();

    /// As if typed at the caret.
    void type(std::string_view text);
    void pressKey(Key key);

    void onRelease(bool tapped) override;

protected:
    void update() override;
    void onDeactivate() override { endEdit(); }

private:
    void insert(std::string_view text);
    void erase();
    void submit();
    void moveCaret(std::size_t place);
    void moveCaretToPointer();
    void readKeystrokes();
    void followPointer();
    /// The first `count` characters as they are shown, and their width.
    std::string shown(std::size_t count) const;
    float widthOf(std::size_t count) const;
    InputField* following(bool wrapRound) const;

    static inline Ref<InputField> editing_;

    Parts parts_;
    Content content_;
    Ref<ScreenKeyboard> keyboard_;
    std::u32string characters_;
    std::size_t caret_ = 0;
    float scrolled_ = 0;
    long caretMovedFrame_ = 0;
    long keystrokesReadFrame_ = -1;
    bool pressedOutside_ = false;
};

} // namespace tolvan
