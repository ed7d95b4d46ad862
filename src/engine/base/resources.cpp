/*
 * Finds shipped files from the program's own location, whatever the working directory, and reads
 * files whole.
 */
#include "engine/base/resources.h"

#include "engine/base/format.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tolvan::resources {

std::string path(std::string_view relative) {
    // Worked out once, on the first call, which throws if the link cannot be read. /proc ties this
    // to Linux.
    static const auto content = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    return content / relative;
}

std::string text(std::string_view name) {
    constexpr std::string_view folder = "Text/";
    if (!name.starts_with(folder))
        return "";
    // "Text/Introduction" is read from content/text/Introduction.json.
    return readFile(path(format("text/{}.json", name.substr(folder.size())))).value_or("");
}

std::optional<std::string> readFile(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, but the result is still an empty string, not
    // nothing.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

} // namespace tolvan::resources
