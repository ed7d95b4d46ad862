#pragma once

#include "engine/base/format.h"

#include <functional>

/// The debug log. It never receives a token, a password, a one-time code or a server's answer.
namespace tolvan::log {

enum class Level { Debug, Warning };
using Sink = std::function<void(Level, std::string_view)>;

/// Redirects the log. An empty sink restores the default: standard error, with debug lines only in
/// Debug builds or when TOLVAN_VERBOSE is set.
void setSink(Sink sink);
void write(Level level, std::string_view line);

template <class... Arguments>
void debug(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Debug, format(pattern, arguments...));
}

template <class... Arguments>
void warning(std::string_view pattern, const Arguments&... arguments) {
    write(Level::Warning, format(pattern, arguments...));
}

} // namespace tolvan::log
