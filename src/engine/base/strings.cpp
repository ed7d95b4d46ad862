/*
 * Replaces, splits, trims and parses text, and walks UTF-8 one code point at a time. The number
 * parsers share `parse`, which accepts a text only if the number uses all of it. `utf8::length`
 * and `utf8::prefix` step with `utf8::next`, so they count invalid bytes just as it reads them.
 */
#include "engine/base/strings.h"

#include <charconv>
#include <cmath>

namespace tolvan {
namespace {

template <class Number>
std::optional<Number> parse(std::string_view text) {
    text = trim(text);
    // `from_chars` knows a minus but no plus, so one plus is dropped. "+-5" keeps its plus and is
    // thereby refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses numbers out of range, leftovers as in "12px", and the "inf" and "nan" that
    // `from_chars` reads as doubles.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found forever without moving on, so it leaves the text as it is.
    // Inserted text is not searched again.
    for (std::size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t found; (found = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // The rest counts even when empty: "a,b," gives three pieces, and an empty text gives one.
    pieces.emplace_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == text.npos ? text.substr(0, 0)
                              : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::optional<int> parseInt(std::string_view text) {
    return parse<int>(text);
}

std::optional<long long> parseLong(std::string_view text) {
    return parse<long long>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parse<double>(text);
}

namespace utf8 {

char32_t next(std::string_view text, std::size_t& offset) {
    constexpr char32_t replacement = 0xFFFD;
    // The least character that needs each number of following bytes. Longer spellings are refused:
    // C0 80 would decode to 0, which is below 0x80.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Moves on by one byte before any check, so a refused sequence costs just its lead and the
    // next call starts at the byte after it.
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    const std::size_t following = lead >= 0xF8   ? 0
                                  : lead >= 0xF0 ? 3
                                  : lead >= 0xE0 ? 2
                                  : lead >= 0xC0 ? 1
                                                 : 0;
    if (following == 0 || offset + following > text.size())
        return replacement;
    // Keeps the lead's payload bits. For E2 82 AC the mask is 0x0F, leaving 2, and the two
    // following bytes make it 0x82 and then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (const unsigned char byte : text.substr(offset, following)) {
        if ((byte & 0xC0) != 0x80)
            return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    if (character < smallest[following] || character > 0x10FFFF ||
        (character >= 0xD800 && character < 0xE000))
        return replacement;
    offset += following;
    return character;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        next(text, offset);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (; offset < text.size() && count > 0; --count)
        next(text, offset);
    return text.substr(0, offset);
}

void append(std::string& text, char32_t character) {
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The lead takes the highest bits and the loop adds six at a time: 0x20AC has two following
    // bytes and becomes E2 82 AC.
    text += static_cast<char>(leads[following] | character >> 6 * following);
    while (following-- > 0)
        text += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
}

} // namespace utf8
} // namespace tolvan
