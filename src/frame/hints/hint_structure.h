#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

struct Pages {
    /// Formula source.
    std::vector<std::string> lines;
    /// The voice of each line.
    std::vector<std::string> audios;
    TOLVAN_FIELDS(lines, audios)
};

/// A step-by-step explanation. One without any line is no hint.
struct HintStructure {
    std::vector<Pages> pages;
    TOLVAN_FIELDS(pages)
};

} // namespace tolvan
