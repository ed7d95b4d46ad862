#pragma once

#include "engine/json/json.h"

namespace tolvan {

/// Values kept across runs, in one file that only the user may read. A key that is missing, or holds
/// another type, reads as the fallback. Changes are saved at the end of the frame at the latest.
class Settings {
public:
    /// Longer strings are refused: they could make the whole file too large to read back.
    static constexpr std::size_t maxValueBytes = 2 << 20;

    /// A damaged file, or one larger than `Json::maxBytes`, is set aside as `<file>.damaged`, and the
    /// copies that a killed save left are removed. An empty name keeps the values in memory only.
    explicit Settings(std::string file);
    Settings(const Settings&) = delete;
    ~Settings();

    bool has(std::string_view key) const { return values_.has(key); }
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    /// The string or number under a key; null when there is none.
    const Json& get(std::string_view key) const { return values_[key]; }

    void setString(std::string_view key, std::string_view value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void set(std::string_view key, Json value);
    void remove(std::string_view key);
    void clear();

    /// Writes whatever is not on disk yet; a failure is logged.
    void save();
    /// The same, but a failed write is not tried again until something changes.
    void saveChanges();

private:
    enum class State { Saved, Changed, SaveFailed };

    std::string file_;
    Json values_ = Json::object();
    State state_ = State::Saved;
};

Settings& settings();

} // namespace tolvan
