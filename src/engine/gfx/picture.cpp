/*
 * Finds shipped drawings by name and serves them, or encoded ones, as textures at full size and at
 * successive halves. One library remembers each found name's size but holds pictures weakly, so a
 * picture lives only as long as someone uses it. `texture` picks and loads a level and notes the
 * frame, from which `nextFrame` later tells which large textures lie idle.
 */
#include "engine/gfx/picture.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/gfx/image_file.h"

#include <algorithm>
#include <fstream>
#include <map>

namespace tolvan {
namespace {

constexpr int levelCount = 7;
constexpr long idleFrames = 240;
/// Textures with fewer pixels are not worth loading twice.
constexpr std::size_t largeTexture = 256 * 256;
/// How far a texture is enlarged before the next finer one takes over. Backdrops bear more, and their
/// finer textures cost megabytes.
constexpr float mostStretch = 1.15f;
constexpr float mostBackdropStretch = 1.45f;
constexpr float backdropArea = 1080 * 1440;

struct Library {
    struct Entry {
        Vec2 size;
        std::weak_ptr<Picture> picture;
    };

    std::map<std::string, Entry, std::less<>> shipped;
    std::vector<std::weak_ptr<Picture>> drawn;
    long frame = 0;
};

Library& library() {
    static Library library;
    return library;
}

std::string artFile(std::string_view name, bool half) {
    return resources::path(format("art/{}{}.png", name, half ? ".half" : ""));
}

std::optional<Vec2> shippedSize(std::string_view name) {
    // A null byte would cut the path short, and a `.half` file is a smaller version of a drawing,
    // not one of its own.
    const bool leavesFolder = name.find("..") != name.npos || name.find('\0') != name.npos;
    if (leavesFolder || name.ends_with(".half"))
        return std::nullopt;
    std::string header(image_file::pngHeaderBytes, '\0');
    std::ifstream(artFile(name, false), std::ios::binary).read(header.data(), std::ssize(header));
    return image_file::size(header);
}

} // namespace

std::shared_ptr<Picture> Picture::find(std::string_view name) {
    auto& shipped = library().shipped;
    auto entry = shipped.find(name);
    if (entry == shipped.end()) {
        const auto size = shippedSize(name);
        if (!size)
            return nullptr;
        entry = shipped.emplace(name, Library::Entry{*size, {}}).first;
    }
    auto picture = entry->second.picture.lock();
    if (!picture)
        entry->second.picture = picture = std::make_shared<Picture>(name, entry->second.size);
    return picture;
}

long Picture::frame() {
    return library().frame;
}

void Picture::nextFrame() {
    if (++library().frame % 60 != 0)
        return;
    // Must come first, as the loop below uses `lock` without testing its result.
    std::erase_if(library().drawn, [](const auto& picture) { return picture.expired(); });
    for (const auto& picture : library().drawn)
        picture.lock()->releaseIdleLevels();
}

Picture::Picture(std::string_view name, Vec2 size, std::string_view encoded)
    : name_(name), size_(size), encoded_(encoded) {}

const std::shared_ptr<Texture>& Picture::texture(float scale) {
    if (levels_.empty()) {
        levels_.resize(levelCount);
        library().drawn.push_back(weak_from_this());
    }
    const float stretch = size_.x * size_.y >= backdropArea ? mostBackdropStretch : mostStretch;
    int index = 0;
    // At a scale of 0.3 the half-size texture is stretched 0.6 times and the quarter 1.2 times, so
    // a sprite stops at the half and a backdrop goes on to the quarter.
    while (index + 1 < levelCount && scale * static_cast<float>(2 << index) <= stretch)
        ++index;
    Level& level = levels_[index];
    if (!level.texture)
        level.texture = std::make_shared<Texture>(load(index));
    level.lastFrame = library().frame;
    return level.texture;
}

Bitmap Picture::load(int level) const {
    const bool shipped = encoded_.empty();
    // Shipped drawings have files for the full and half sizes, others only for the full one; the
    // rest are halved from the next finer level. With none loaded, level 3 reads the half-size
    // file and halves it twice, without keeping the steps between.
    if (level > (shipped ? 1 : 0)) {
        const auto& finer = levels_[level - 1].texture;
        return finer ? finer->bitmap().halved() : load(level - 1).halved();
    }
    auto bitmap =
        image_file::decode(shipped ? resources::readFile(artFile(name_, level == 1)).value_or("") : encoded_);
    if (bitmap)
        return std::move(*bitmap);
    reportFailure(format("the picture {} cannot be read", name_));
    // `texture` stores this like any other bitmap, so drawing goes on and the file is not read
    // again for this level.
    return {1, 1};
}

void Picture::releaseIdleLevels() {
    for (Level& level : levels_) {
        const bool large = level.texture && level.texture->bitmap().pixels().size() >= largeTexture;
        if (large && library().frame - level.lastFrame > idleFrames)
            level.texture.reset();
    }
}

} // namespace tolvan
