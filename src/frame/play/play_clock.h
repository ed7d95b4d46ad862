#pragma once

#include "engine/scene/task.h"
#include "engine/ui/image.h"

namespace tolvan {

class PauseUI;
class HintController;
class LevelFlow;

/// Whether a piece of play time stands still while a hint shows. Most do; a rule that runs on under a
/// hint says so by asking for `UnderHints::RunOn`.
enum class UnderHints { Stop, RunOn };

/// The level's game time as the rules see it: scaled time that stands still while the pause panel or a
/// hint shows, and while the post-answer note has stopped time. The frame owns it, so that a game asks
/// the clock and never whether it is paused.
class PlayClock : public Component {
public:
    struct Parts {
        PauseUI& pause;
        HintController& hints;
        Ref<LevelFlow> level{};
    };

    explicit PlayClock(Parts parts);

    /// The pause panel shows. Nothing of the game runs on under it unless a rule asks for real time.
    bool paused() const;
    /// A hint shows, from the moment it is asked for until it starts to close.
    bool hintOpen() const;
    bool running(UnderHints hints = UnderHints::Stop) const;
    /// The outcome is certain. The clock runs on, for the closing animations.
    bool levelEnded() const;
    /// This frame's seconds of play: the scaled step, or 0 while the clock stands.
    float delta(UnderHints hints = UnderHints::Stop) const;

    /// Holds a task for as long as the pause panel shows.
    Wait untilResumed() const;
    /// Holds a task for as long as the clock stands.
    Wait untilRunning(UnderHints hints = UnderHints::Stop) const;
    /// Holds a task until the hint that shows has started to close.
    Wait untilHintClosed() const;
    /// Waits for so many seconds of play. Like any wait for time it lasts until a later frame.
    Wait seconds(float duration, UnderHints hints = UnderHints::Stop) const;

private:
    Ref<PauseUI> pause_;
    Ref<HintController> hints_;
    Ref<LevelFlow> level_;
};

/// Says whether the child's presses reach the game, and shows a padlock while they do not. Input is
/// refused while the pause panel shows, while a hint shows unless the gate lets hints through, and
/// while the game's own rules say so.
class InputGate : public Component {
public:
    struct Parts {
        PlayClock& clock;
        /// Shown while the pause panel shows (if `padlockUnderPause`), while a hint shows (if
        /// `padlockUnderHints`), and while `locked` holds. May be empty.
        Ref<Object> padlock{};
        /// The game refuses input and says so with the padlock.
        std::function<bool()> locked = [] { return false; };
        /// The game refuses input for a reason the child can see anyway, such as a block still falling.
        std::function<bool()> refused = [] { return false; };
        /// Whether an open hint refuses input.
        UnderHints hints = UnderHints::Stop;
        bool padlockUnderHints = true;
        bool padlockUnderPause = true;
    };

    explicit InputGate(Parts parts);

    bool accepts() const;

protected:
    void lateUpdate() override;

private:
    Ref<PlayClock> clock_;
    Ref<Object> padlock_;
    std::function<bool()> locked_, refused_;
    UnderHints hints_;
    bool padlockUnderHints_;
    bool padlockUnderPause_;
};

/// Builds the padlock picture on `place`, inactive.
Object& addPadlock(Object& place);

} // namespace tolvan
