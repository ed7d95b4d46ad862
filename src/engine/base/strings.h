#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvan {

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);
std::string_view trim(std::string_view text);

/// A decimal number with an optional sign and surrounding blanks; nothing for any other text.
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseLong(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

/// Characters are Unicode code points. Each byte of invalid UTF-8 reads as one U+FFFD.
namespace utf8 {

/// Reads the character at byte `offset`, which must be inside the text, and moves past it.
char32_t next(std::string_view text, std::size_t& offset);
std::size_t length(std::string_view text);
/// The first `count` characters.
std::string_view prefix(std::string_view text, std::size_t count);
void append(std::string& text, char32_t character);

} // namespace utf8
} // namespace tolvan
