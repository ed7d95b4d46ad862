/*
 * Ties a temporary folder's lifetime to an object.
 */
#include "support/temp_dir.h"

#include "engine/base/resources.h"

#include <filesystem>

namespace tolvan {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tolvan-test-XXXXXX") {
    // mkdtemp fills in the X's in place, so `path_` then holds the real name.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot create " + path_);
}

TempDir::~TempDir() {
    // A destructor must not throw, so errors are dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::read(const std::string& name) const {
    return resources::readFile(file(name)).value_or("");
}

} // namespace tolvan
