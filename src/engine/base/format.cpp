/*
 * Hands a list of tagged values to fmt at run time, picking for each the member that its kind says
 * is filled.
 */
#include "engine/base/format.h"

#include <fmt/args.h>
#include <fmt/format.h>

namespace tolvan {

std::string formatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const FormatArgument& argument : arguments) {
        switch (argument.kind) {
        case FormatArgument::Kind::Integer: store.push_back(argument.integer); break;
        // Back to float, so that the shortest form is the float's own: 0.1f prints as 0.1, not as
        // 0.10000000149011612.
        case FormatArgument::Kind::Float: store.push_back(static_cast<float>(argument.real)); break;
        case FormatArgument::Kind::Double: store.push_back(argument.real); break;
        case FormatArgument::Kind::Text: store.push_back(argument.text); break;
        }
    }
    return fmt::vformat(pattern, store);
}

} // namespace tolvan
