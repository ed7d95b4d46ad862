#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tolvan::files {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
            if (written >= 0)
                bytes.remove_prefix(written);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool sync() const { return fsync(descriptor_) == 0; }

private:
    int descriptor_;
};

} // namespace

bool replace(const std::string& file, std::string_view bytes) {
    std::string draftName = file + ".XXXXXX";
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft.write(bytes) || !draft.sync() || std::rename(draftName.c_str(), file.c_str()) != 0) {
        unlink(draftName.c_str());
        return false;
    }
    const std::string folder = file.substr(0, file.rfind('/') + 1) + ".";
    Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    return true;
}

bool append(const std::string& file, std::string_view bytes) {
    return Descriptor(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600)).write(bytes);
}

} // namespace tolvan::files
