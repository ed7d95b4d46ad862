/*
 * Reads and writes whole files with POSIX calls and reports failure through return values. A
 * replacement goes to a draft beside the target, which is synced and then renamed over it; an
 * append that fails part-way is cut back to the earlier size. removeDrafts finds leftover drafts
 * by the name pattern that replace gives them.
 */
#include "engine/storage/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace tolvan::files {
namespace {

/// What mkostemp puts in place of the six X.
constexpr std::size_t draftMarkLength = 6;

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

    // One call may take only part of the bytes, or be interrupted by a signal (EINTR); the loop
    // goes on with the rest.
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

/// The folder with its slash, or nothing for a file in the working folder.
std::string folderOf(const std::string& file) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the result is empty. "a/b"
    // gives "a/".
    return file.substr(0, file.rfind('/') + 1);
}

bool isDraftOf(std::string_view name, std::string_view base) {
    // For the base "settings.json", "settings.json.a1B2c3" matches, while "settings.json.damaged"
    // has seven letters after the dot and stays.
    if (name.size() != base.size() + 1 + draftMarkLength || !name.starts_with(base) ||
        name[base.size()] != '.')
        return false;
    return std::ranges::all_of(name.substr(base.size() + 1),
                               [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

} // namespace

bool replace(const std::string& file, std::string_view bytes) {
    std::string draftName = file + ".XXXXXX";
    // Fills in the X in draftName and creates the file for its owner only. The draft shares the
    // target's folder because rename cannot cross file systems.
    const Descriptor draft(mkostemp(draftName.data(), O_CLOEXEC));
    if (!draft.valid())
        return false;
    // The sync has to come before the rename, or a power cut could leave the new name on
    // incomplete bytes.
    if (!draft.write(bytes) || !draft.sync() || std::rename(draftName.c_str(), file.c_str()) != 0) {
        unlink(draftName.c_str());
        return false;
    }
    // The rename is a change to the folder, which needs a sync of its own to last through a power
    // cut. Its result is not reported, as the new bytes are already in place.
    Descriptor(open((folderOf(file) + ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
    return true;
}

void removeDrafts(const std::string& file) {
    const std::string folder = folderOf(file);
    const std::string base = file.substr(folder.size());
    DIR* listing = opendir((folder + ".").c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing))
        if (isDraftOf(entry->d_name, base))
            unlinkat(dirfd(listing), entry->d_name, 0);
    closedir(listing);
}

bool append(const std::string& file, std::string_view bytes) {
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600));
    struct stat before;
    if (!out.valid() || fstat(out.get(), &before) != 0)
        return false;
    if (out.write(bytes))
        return true;
    // Part of the bytes may have been written before the disk filled up: no torn line may stay.
    static_cast<void>(ftruncate(out.get(), before.st_size) == 0);
    return false;
}

std::optional<std::string> readAtMost(const std::string& file, std::size_t limit) {
    const Descriptor in(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in.valid())
        return std::nullopt;
    std::string bytes;
    constexpr std::size_t chunk = 64 << 10;
    while (bytes.size() <= limit) {
        const std::size_t had = bytes.size();
        // Asks for one byte beyond the limit at most. With a limit of 100000, full reads take
        // 65536 and then 34465 bytes, and the loop ends at 100001.
        bytes.resize(had + std::min(chunk, limit + 1 - had));
        const ssize_t got = read(in.get(), bytes.data() + had, bytes.size() - had);
        if (got < 0 && errno == EINTR) {
            // Takes back the growth, so that the next round reads to the same place.
            bytes.resize(had);
            continue;
        }
        if (got < 0)
            return std::nullopt;
        bytes.resize(had + got);
        if (got == 0)
            break;
    }
    return bytes;
}

} // namespace tolvan::files
