/*
 * Holds all settings as one JSON object in memory and writes it back whole. The constructor loads
 * the file; set, remove and clear only change the object and mark the state, and save or
 * saveChanges brings it to disk. The destructor saves too, which gives an earlier failed write
 * another try.
 */
#include "engine/storage/settings.h"

#include "engine/base/log.h"
#include "engine/json/mapping.h"
#include "engine/storage/files.h"

#include <cstdio>

namespace tolvan {

Settings::Settings(std::string file) : file_(std::move(file)) {
    if (file_.empty())
        return;
    // Copies of a save that was killed; each may hold a token.
    files::removeDrafts(file_);
    // A file too large to be settings is not read whole.
    const auto text = files::readAtMost(file_, Json::maxBytes);
    // A file that cannot be read, such as one that does not exist yet, leaves the settings empty
    // and is not set aside.
    if (!text)
        return;
    // readAtMost returns up to maxBytes + 1 bytes, so the size alone shows that a file is too
    // large, and its cut-off text is not parsed.
    if (Json stored = text->size() <= Json::maxBytes ? Json::parse(*text) : Json(); stored.isObject()) {
        values_ = std::move(stored);
    } else {
        log::warning("The settings in {} are damaged; starting afresh", file_);
        // Moved away, since the next save would replace it.
        std::rename(file_.c_str(), (file_ + ".damaged").c_str());
    }
}

Settings::~Settings() {
    save();
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const Json& value = get(key);
    return value.isString() ? value.string() : std::string(fallback);
}

int Settings::getInt(std::string_view key, int fallback) const {
    const Json& value = get(key);
    return value.isNumber() ? value.integer().value_or(fallback) : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    const Json& value = get(key);
    return value.isNumber() ? fromJson<float>(value) : fallback;
}

void Settings::set(std::string_view key, Json value) {
    // The printed form serves both checks: its length is held to 2097152 bytes, and a value that
    // prints like the stored one causes no save.
    const std::string printed = value.print();
    if (printed.size() > maxValueBytes) {
        log::warning("The value of the setting {} is too large to keep", key);
    } else if (printed != get(key).print()) {
        values_.add(key, std::move(value));
        state_ = State::Changed;
    }
}

void Settings::remove(std::string_view key) {
    if (!has(key))
        return;
    values_.remove(key);
    state_ = State::Changed;
}

void Settings::clear() {
    values_ = Json::object();
    state_ = State::Changed;
    // A copy that was set aside, or left by a killed save, may still hold the last user's token.
    if (!file_.empty()) {
        std::remove((file_ + ".damaged").c_str());
        files::removeDrafts(file_);
    }
}

void Settings::save() {
    // SaveFailed passes this check, so a direct call tries again.
    if (state_ == State::Saved || file_.empty())
        return;
    state_ = files::replace(file_, values_.print() + '\n') ? State::Saved : State::SaveFailed;
    if (state_ == State::SaveFailed)
        log::warning("Cannot save the settings to {}", file_);
}

void Settings::saveChanges() {
    if (state_ == State::Changed)
        save();
}

} // namespace tolvan
