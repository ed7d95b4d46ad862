#pragma once

#include "driver/player.h"

#include <gtest/gtest.h>

namespace tolvan {

/// A running engine at 540 x 960 with an empty scene to build in, and the empty scenes "other" and
/// "wide" to load. A caught failure fails the test unless `expectedFaults` allows for it.
class EngineTest : public testing::Test, public Player {
protected:
    EngineTest()
        : Player({.scenes = {{"other", [](Scene&) {}}, {"wide", [](Scene&) {}, Orientation::Landscape}}}) {}
    ~EngineTest() override { EXPECT_EQ(faults(), expectedFaults); }

    Object& canvas() { return scene().canvas(); }
    Object& world() { return scene().world(); }

    int expectedFaults = 0;
};

} // namespace tolvan
