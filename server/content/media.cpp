/*
 * Hands out URLs for voice clips and pictures and later serves the bytes behind them. addVoice and
 * addPicture fill two maps keyed by URL path, and fetch answers only for paths in them. The maps
 * have no lock, so adding must be over before other threads fetch; the mutex covers only the clip
 * cache and synthesis.
 */
#include "server/content/media.h"

#include "engine/base/failure.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "server/storage/secrets.h"
#include "server/voice/speakable.h"

#include <filesystem>
#include <fstream>

namespace tolvan::server {
namespace {

// A clip that cannot be kept is simply synthesised again; half a clip is never kept.
void keep(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string draft = file.string() + ".draft";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes, so a write that fails late shows in the stream's state before the rename.
    stream.close();
    if (stream)
        std::filesystem::rename(draft, file, ignored);
}

} // namespace

Media::Media(std::string origin, std::string pictureFolder, std::string cacheFolder)
    : origin_(std::move(origin)), pictureFolder_(std::move(pictureFolder)),
      cacheFolder_(std::move(cacheFolder)) {}

std::string Media::addVoice(Speaker speaker, const std::string& text) {
    Line line{speaker, speakable(text)};
    if (line.words.find_first_not_of(".,!?:;") == std::string::npos)
        return "";
    // The speaker is part of the hash, so the same words from both speakers get two clips, while a
    // repeated line shares one URL and one file.
    const std::string hash = secrets::digest(format("{} {}", static_cast<int>(speaker), line.words));
    const std::string path = format("/voices/{}.mp3", hash);
    lines_.emplace(path, std::move(line));
    return origin_ + path;
}

std::string Media::addPicture(const std::string& name) {
    const std::string file = format("{}/{}.png", pictureFolder_, name);
    if (!std::filesystem::is_regular_file(file))
        fail(format("there is no picture \"{}\"", name));
    const std::string path = format("/pictures/{}.png", secrets::digest(name));
    pictureFiles_.emplace(path, file);
    return origin_ + path;
}

std::optional<Media::File> Media::fetch(const std::string& path) {
    if (const auto line = lines_.find(path); line != lines_.end())
        return File{"audio/mpeg", clip(line->first, line->second)};
    if (const auto picture = pictureFiles_.find(path); picture != pictureFiles_.end())
        if (auto bytes = resources::readFile(picture->second))
            return File{"image/png", std::move(*bytes)};
    return std::nullopt;
}

std::string Media::clip(const std::string& name, const Line& line) {
    const std::string file = cacheFolder_ + name;
    // Taken before the cache is read, so a second request for the same clip waits and can then
    // find it kept instead of synthesising it again.
    const std::lock_guard lock(synthesising_);
    if (auto cached = resources::readFile(file))
        return std::move(*cached);
    std::string bytes = synthesise(line.speaker, line.words);
    keep(file, bytes);
    return bytes;
}

} // namespace tolvan::server
