#pragma once

#include <string_view>

namespace tolvan {

/// The keys under which a question holds its `HintStructure`.
struct HintKeys {
    static constexpr std::string_view HINTSTRUCTURE = "hint_structure", PAGES = "pages", LINES = "lines",
                                      AUDIOS = "audios";
};

} // namespace tolvan
