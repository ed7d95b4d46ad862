/*
 * Decodes a UTF-8 source and reads it into a flat row with one node for each character shown, or
 * hands it to parseFormula when the style asks for maths. In rich text a recognised tag changes
 * the open tags and yields no node, while whatever fails as a tag falls through as literal
 * characters. Places are counted in decoded characters, tags included.
 */
#include "engine/text/markup.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <charconv>

namespace tolvan::markup {
namespace {

// Counts both angle brackets; a colour tag with eight digits takes 17. The bound also keeps the
// search short at each lone bracket in a long source.
constexpr std::size_t longestTag = 20;

std::u32string decode(std::string_view source) {
    std::u32string characters;
    for (std::size_t offset = 0; offset < source.size() && characters.size() < longestSource;)
        characters += utf8::next(source, offset);
    return characters;
}

/// #RRGGBB or #RRGGBBAA.
std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character that is no hex digit, so #12G456 ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    return text.size() == 7 ? Color::hex(value) : Color::hex(value >> 8, (value & 255) / 255.f);
}

/// The rich-text tags that are open at a point of the source.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : style_(style) {}

    /// Takes what stands between < and >. False when that is no tag.
    bool apply(std::string_view tag) {
        // Counts let equal tags nest: after two opening and one closing the text is still bold. A
        // surplus closing tag stops at 0 and cannot cancel a later opening one.
        if (tag == "b" || tag == "/b")
            bold_ = std::max(0, bold_ + (tag == "b" ? 1 : -1));
        else if (tag == "i" || tag == "/i")
            italic_ = std::max(0, italic_ + (tag == "i" ? 1 : -1));
        else if (tag == "/color")
            close(colors_);
        else if (tag == "/size")
            close(sizes_);
        else if (tag.starts_with("color="))
            return open(colors_, parseColor(tag.substr(6)));
        else if (tag.starts_with("size="))
            return open(sizes_, parseInt(tag.substr(5)));
        else
            return false;
        return true;
    }

    Look look() const {
        Look look{.bold = style_.bold || bold_ > 0, .italic = italic_ > 0};
        // A tag names an absolute size, so 88 in a style of 44 gives scale 2; the innermost open
        // tag wins.
        if (!sizes_.empty())
            look.scale = std::clamp(static_cast<float>(sizes_.back()) / style_.size, 0.1f, 10.f);
        if (!colors_.empty())
            look.color = colors_.back();
        return look;
    }

private:
    template <class T>
    static bool open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void close(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    const TextStyle& style_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
};

/// Applies the tag that `text` begins with and gives its length; 0 when there is none.
std::size_t readTag(std::u32string_view text, OpenTags& tags) {
    const std::size_t end = text.starts_with(U'<') ? text.substr(0, longestTag).find(U'>') : text.npos;
    if (end == text.npos)
        return 0;
    std::string tag;
    for (const char32_t character : text.substr(1, end - 1))
        utf8::append(tag, character);
    return tags.apply(tag) ? end + 1 : 0;
}

} // namespace

Row parse(std::string_view source, const TextStyle& style) {
    const std::u32string decoded = decode(source);
    const std::u32string_view text = decoded;
    OpenTags tags(style);
    if (style.markup == Markup::Maths)
        return parseFormula(text, tags.look());

    Row row;
    row.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t tag = style.markup == Markup::Rich ? readTag(text.substr(at), tags) : 0;
        // The x after an opening bold tag stands at 3 and shows from 4, so a reveal by count
        // passes over the tag's characters first.
        if (tag == 0)
            row.push_back({.character = text[at], .shownFrom = at + 1, .look = tags.look()});
        at += std::max<std::size_t>(tag, 1);
    }
    return row;
}

} // namespace tolvan::markup
