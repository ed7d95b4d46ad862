#pragma once

#include "engine/json/json.h"

#include <map>

namespace tolvan::server {

/// The rules, dialogues and outfits that levels refer to by name. Each file is read once.
class SharedFiles {
public:
    explicit SharedFiles(std::string curriculumFolder) : folder_(std::move(curriculumFolder)) {}

    /// `get("rules", "standard")` is rules/standard.json. Throws when it is missing or malformed.
    const Json& get(std::string_view kind, std::string_view name);

private:
    std::string folder_;
    std::map<std::string, Json> files_;
};

} // namespace tolvan::server
