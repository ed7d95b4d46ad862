#pragma once

#include "engine/json/mapping.h"

namespace tolvan {

struct JsonHelper {
    /// Reads a bare JSON array of records; anything else gives an empty list.
    template <class T>
    static std::vector<T> getJsonArray(std::string_view json) {
        return fromJson<std::vector<T>>(Json::parse(json));
    }
};

} // namespace tolvan
