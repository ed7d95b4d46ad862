#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvan {

/// One value handed to `format`: a whole number, a real number or a text.
struct FormatArgument {
    enum class Kind { Integer, Float, Double, Text };

    FormatArgument(std::integral auto value) : kind(Kind::Integer), integer(static_cast<long long>(value)) {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(const std::convertible_to<std::string_view> auto& value) : kind(Kind::Text), text(value) {}

    Kind kind;
    long long integer = 0;
    double real = 0;
    std::string_view text;
};

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

/// Fills the braces of a pattern: `format("{} of {:.1f}", 3, 4.0)`. Reals print in their shortest form.
template <class... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
    return formatList(pattern, {FormatArgument(arguments)...});
}

} // namespace tolvan
