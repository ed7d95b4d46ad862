#pragma once

#include "engine/base/format.h"
#include "games/game_test.h"
#include "games/inversion/bot.h"

#include <algorithm>

namespace tolvan::inversion {

/// A level whose pair n holds "+n" and "-n". A pair is worth 100, and each pair of the longest streak 20.
struct TestLevel {
    const char* mode = "practice";
    int balloonsToWin = 10;
    const char* waves = "[4, 3, 3, 1]";
    int pairCount = 6;
    bool powers = false;
};

class Inversion : public GameTest {
protected:
    static constexpr int levelId = 803;

    Inversion() : GameTest("inversion") {}

    void beginWith(const TestLevel& setup) {
        server.alterLevel(levelId, [&](Json& file) {
            file.add("practice_mode", setup.mode);
            at(file, "rules/limiter").add("questions", setup.balloonsToWin);
            at(file, "rules/end_screen/star_thresholds") =
                Json::parse(R"({"two_star": 340, "three_star": 341})");
            Json& input = at(file, "question_input");
            input.add("entry_sequence", Json::parse(setup.waves));
            input.add("entry_delay", 3);
            input.add("pairs", Json::array());
            for (int n = 1; n <= setup.pairCount; ++n)
                at(input, "pairs")
                    .push(Json::parse(format(
                        R"({{"id": {0}, "options": ["+{0}", "-{0}"], "powerup": {1},
                        "hint_structure": {{"pages": [{{"lines": ["About {0}"], "audios": [""]}}]}}}})",
                        n, setup.powers)));
        });
        level = begin(levelId);
    }

    std::vector<SeenBalloon> balloons() const { return balloonsIn(*this); }

    std::optional<SeenBalloon> findBalloon(const std::string& name) const {
        for (const SeenBalloon& each : balloons())
            if (each.name == name)
                return each;
        return std::nullopt;
    }

    /// Balloons are numbered from 0 as they are released. 0 and 1 are a pair, and so are 2 and 3.
    SeenBalloon balloon(int number) const { return findBalloon(format("Ballon{}", number)).value(); }
    /// Also true of one that is still out of sight.
    bool released(int number) const {
        return scene().canvas().find(format("game/stage/sky/Ballon{}", number));
    }

    /// Whether the oldest balloon moves within a second.
    bool skyMoves() {
        const SeenBalloon before = balloons().at(0);
        wait(1);
        return findBalloon(before.name).value().rect != before.rect;
    }

    Json level;
};

} // namespace tolvan::inversion
