#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

/// One school standard.
struct StandardModal {
    /// The key of the list in the answer to "standards".
    static constexpr const char* STANDARD = "standards";

    std::string id;
    std::string name;
    std::string slug;
    std::string sequence;
    std::string key;
    std::string label;
    TOLVAN_FIELDS(id, name, slug, sequence, key, label)
};

struct StandardData {
    StandardModal result;
    int page = 0;
    int limit = 0;
    int total_count = 0;
    std::string search;
    TOLVAN_FIELDS(result, page, limit, total_count, search)
};

} // namespace tolvan
