#pragma once

#include "engine/ui/input_field.h"

namespace tolvan {

/// The keyboard for devices that have none of their own on the screen. It lives on a canvas, slides in
/// from the bottom and lifts the rest of the canvas as far as keeps the edited field in view.
class ScreenKeyboard : public Visual {
public:
    /// The keyboard of the canvas that an object is on, built when first asked for.
    static ScreenKeyboard& of(const Object& object);

    void open(InputField& field);
    /// Opens, unless the person has been typing on a real keyboard.
    void offer(InputField& field);
    void close();
    /// Vanishes for a real keyboard, until it is next opened.
    void standAside();
    bool holds(const Object& object) const;

    void adjust(Placement& placement) const override;

protected:
    void animate() override;

private:
    Object& buildPanel(Object& canvas);
    void buildLetterPad(Object& pad);
    void buildNumberPad(Object& pad);
    void addTypingKey(Object& key, const std::string& text);
    void addEditingKeys(Object& backspace, Object& enter, Object& hide);
    void showPage(bool symbols, bool shifted);
    float liftNeeded() const;
    void place();

    Ref<InputField> field_;
    Ref<Object> panel_;
    std::vector<Ref<Object>> characterKeys_;
    /// How far the panel has risen and the canvas has been lifted.
    float risen_ = 0;
    float lift_ = 0;
    bool symbols_ = false;
    bool shifted_ = false;
    bool standingAside_ = false;
};

} // namespace tolvan
