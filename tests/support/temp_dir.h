#pragma once

#include <string>

namespace tolvan {

/// A fresh folder that goes away with all that is in it.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + '/' + name; }
    /// The bytes of a file in the folder; empty when it is missing.
    std::string read(const std::string& name) const;

private:
    std::string path_;
};

} // namespace tolvan
