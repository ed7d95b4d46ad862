#pragma once

#include "games/bots.h"
#include "support/local_server.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tolvan {

struct Backend {
    LocalServer server;
    TempDir dataDir;
};

/// The whole app, signed in to a server of its own. A caught failure fails the test.
class GameTest : public testing::Test, protected Backend, public LevelPlayer {
protected:
    explicit GameTest(std::string sceneName);
    ~GameTest() override;

    /// Loads the game's scene for a level, and returns the level's "game_level_detail".
    Json open(int levelId);
    /// The same, and on to the press of Play.
    Json begin(int levelId);

    /// Goes on to the win page, and returns the one new result that the server received.
    Json expectWin();
    /// Goes on to the loss page, and checks that nothing is uploaded.
    void expectLoss();
    /// Changes a level's file, and checks that the start page refuses it and leads home.
    void expectRefused(int levelId, const std::function<void(Json& file)>& change);
    /// Has the game's bot win each of its sample levels.
    void expectEveryLevelWinnable();

    /// Whether a clip such as "game/right" has been played lately.
    bool heard(std::string_view clip) const;
    /// With TOLVAN_PICTURES set, takes the picture at 9:16, 9:21 and 3:4.
    void picturesAtEverySize(std::string_view name);
    /// Pictures the three instruction pages as "instructions-1" and so on, pressing Next on each.
    void pictureInstructionPages();

private:
    std::string sceneName_;
    std::size_t uploadsSeen_ = 0;
};

/// The member of a JSON document at a path such as "sections/0/id", for changing it.
Json& at(Json& document, std::string_view path);

} // namespace tolvan
