#include "app/monkey.h"
#include "app/scenes.h"
#include "engine/storage/settings.h"
#include "frame/level/level_flow.h"
#include "games/game_test.h"

namespace tolvan {
namespace {

/// Random play for a minute and a half a scene, or for TOLVAN_SOAK minutes.
class RandomPlay : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    RandomPlay() : GameTest(GetParam()) {}

    bool timeLeft() const {
        return gameTime().realNow() < (soakLevel() > 0 ? soakLevel() * 60 : 90) && !HasFailure();
    }

    Monkey monkey{*this, 1u + soakLevel()};
};

class RandomGame : public RandomPlay {
protected:
    /// One visit to a level, which may end in one way and upload one result at most.
    void visit(int id, bool helped) {
        const std::size_t uploadsBefore = server.uploads().size();
        if (helped)
            botFor(GetParam())(*this, begin(id));
        else
            open(id);

        bool won = helped;
        const Ref<Object> canvas = scene().canvas();
        const auto showing = [&](const char* page) {
            return canvas->find(page) && canvas->find(page)->active();
        };
        const double end = gameTime().realNow() + (helped ? 20 : soakLevel() > 0 ? 200 : 50);
        while (canvas && gameTime().realNow() < end) {
            if (LevelFlow::Instance) {
                won |= level().won();
                ASSERT_FALSE(showing(level().won() ? "loss page" : "win page")) << "a second ending";
            }
            monkey.act();
        }
        won |= canvas && LevelFlow::Instance && level().won();
        monkey.goHome();
        EXPECT_EQ(server.uploads().size() - uploadsBefore, won ? 1u : 0u);
    }
};

TEST_P(RandomGame, NeverBreaksIt) {
    const std::vector<int> levels = server.levelIds(GetParam());
    // Chance alone seldom wins, so now and then the bot gets the monkey to the end pages.
    for (std::size_t visits = 0; timeLeft(); ++visits) {
        SCOPED_TRACE(visits);
        visit(levels[visits % levels.size()], visits % 5 == 2);
    }
}

TEST_P(RandomPlay, NeverBreaksIt) {
    const std::string token = server.signUp();
    for (int visits = 0; timeLeft(); ++visits) {
        settings().clear();
        if (GetParam() != firstScene && visits % 3 != 1)
            settings().setString("auth_token", visits == 0 ? token : server.signUp());
        scene().load(GetParam());
        step();
        monkey.play(soakLevel() > 0 ? 150 : 40);
        monkey.goHome();
    }
}

std::string sceneOf(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

INSTANTIATE_TEST_SUITE_P(In, RandomGame, testing::ValuesIn(gameScenes()), sceneOf);
INSTANTIATE_TEST_SUITE_P(In, RandomPlay, testing::Values("Main", firstScene, "ZididuAnimations"), sceneOf);

} // namespace
} // namespace tolvan
