/*
 * Passes each line to the sink if one is set, and otherwise to standard error, where debug lines
 * may be dropped.
 */
#include "engine/base/log.h"

#include "engine/base/build.h"

#include <cstdio>
#include <cstdlib>

namespace tolvan::log {
namespace {

Sink currentSink;

} // namespace

void setSink(Sink sink) {
    currentSink = std::move(sink);
}

void write(Level level, std::string_view line) {
    // Settled at the first write; changing the variable later has no effect.
    static const bool verbose = debugBuild || std::getenv("TOLVAN_VERBOSE");
    if (currentSink)
        currentSink(level, line);
    else if (verbose || level == Level::Warning)
        std::fprintf(stderr, "tolvan: %.*s\n", static_cast<int>(line.size()), line.data());
}

} // namespace tolvan::log
