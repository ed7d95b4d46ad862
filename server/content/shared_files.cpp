/*
 * Reads a JSON file on first request and keeps it by path; returned references stay valid because
 * std::map does not move its entries.
 */
#include "server/content/shared_files.h"

#include "engine/base/format.h"
#include "server/content/json_tools.h"

namespace tolvan::server {

const Json& SharedFiles::get(std::string_view kind, std::string_view name) {
    const std::string file = format("{}/{}/{}.json", folder_, kind, name);
    auto found = files_.find(file);
    if (found == files_.end())
        found = files_.emplace(file, readJsonFile(file)).first;
    return found->second;
}

} // namespace tolvan::server
