#pragma once

#include "engine/base/current.h"
#include "engine/base/random.h"

#include <functional>

namespace tolvan {

struct Date {
    int year = 0;
    int month = 1;
    int day = 1;
    /// 1 on the first of January.
    int dayOfYear = 1;
};

/// Today by the device's clock and time zone.
Date systemDate();

/// The frame clock. It counts fixed steps, so a run does not depend on how fast the machine is.
class Time : public Current<Time> {
public:
    static constexpr float step = 1 / 60.f;
    static constexpr float physicsStep = 0.02f;

    explicit Time(std::function<Date()> calendar) : calendar_(std::move(calendar)) {}

    /// How fast game time runs. 0 stops scaled waits, tweens, clips and physics.
    float scale = 1;

    /// Scaled seconds of this frame.
    float delta() const { return delta_; }
    /// Scaled seconds since the app started.
    double now() const { return now_; }
    double realNow() const { return frame_ / 60.0; }
    long frame() const { return frame_; }
    Date today() const { return calendar_(); }

    void advance() {
        ++frame_;
        delta_ = step * scale;
        now_ += scale / 60.0;
    }

private:
    std::function<Date()> calendar_;
    long frame_ = 0;
    double now_ = 0;
    float delta_ = 0;
};

inline Time& gameTime() {
    return Time::current();
}

/// The run's seeded source of chance.
struct Chance : Random, Current<Chance> {
    using Random::Random;
};

inline Random& rng() {
    return Chance::current();
}

} // namespace tolvan
