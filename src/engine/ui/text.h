#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace tolvan {

/// Plain text, rich text or typeset maths, as its style says. It is shaped when it changes, and wraps
/// and shrinks to fit its object's rectangle.
class Text : public Graphic {
public:
    explicit Text(std::string text = "", TextStyle style = {});

    /// The text as far as it has been typed.
    std::string text() const;
    /// Shows the whole text at once and ends any typing.
    void setText(std::string text);
    void setNumber(long long number) { setText(std::to_string(number)); }
    /// Appends to what is shown, one character and then one wait at a time. The letters appear where
    /// they stand in the finished text. Ends early when the text is set or typed into anew.
    Task type(std::string more, float secondsPerCharacter);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// The room that the whole text needs, unshrunk, when it may be `width` wide.
    Vec2 preferredSize(float width) const;
    /// Makes the object as high as the text needs.
    bool fitsHeight = false;

    void draw(Painter& painter, Rect rect) override;

protected:
    void arrange() override;

private:
    /// A layout and the box that it was made for.
    struct Shaped {
        Vec2 box;
        TextLayout layout;
    };

    const TextLayout& shaped(std::optional<Shaped>& cache, Vec2 box) const;

    std::string source_;
    std::size_t shown_ = TextLayout::everything;
    /// Counts changes of the text, so that typing notices when it has been overtaken.
    unsigned edition_ = 0;
    TextStyle style_;
    mutable std::optional<Shaped> drawn_;
    mutable std::optional<Shaped> measured_;
};

} // namespace tolvan
