#pragma once

#include "engine/scene/object.h"

namespace tolvan {

enum class Outcome { Won, Lost };

/// Knows whether the level has ended, and is the only way out of it, so that no result is left behind.
class LevelFlow : public Component {
public:
    struct Parts {
        /// Shown while leaving waits for the upload, and then for a moment to tell of a failed one.
        Object& savingSheet;
    };

    explicit LevelFlow(const Parts& parts) : savingSheet_(parts.savingSheet) {}

    static inline Ref<LevelFlow> Instance;

    /// Raised once, when the level ends. The frame then takes the pause and the hint away.
    Event<Outcome> onEnded;

    /// Call it the moment the outcome is certain, before any closing animation. Only the first call
    /// counts: later ones return false, and their callers must do nothing.
    bool end(Outcome outcome);
    bool ended() const { return outcome_.has_value(); }
    bool won() const { return outcome_ == Outcome::Won; }

    // After a win each of these first waits for the result to be uploaded. Going home after a win also
    // adds the level and its stars to the day's training.
    void goHome();
    /// Adds the level to the day's training whatever the outcome.
    void goHomeWithTrainingRecord();
    void restart();
    /// One of them has been asked for.
    bool leaving() const { return leaving_; }

protected:
    void onCreate() override { claim(Instance, *this); }

private:
    enum class Training { Skip, IfWon, Always };

    Task leave(std::string destination, Training training);
    Task awaitUpload();

    Ref<Object> savingSheet_;
    std::optional<Outcome> outcome_;
    bool leaving_ = false;
};

inline LevelFlow& level() {
    return LevelFlow::Instance;
}

} // namespace tolvan
