#pragma once

#include "driver/player.h"
#include "services/android_back_button.h"
#include "services/services.h"
#include "support/fake_server.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tolvan {

/// The services running in the scene "game", which Escape leaves for "Main", beside a fake server.
class ServicesTest : public testing::Test, protected TempDir, public Player {
protected:
    ServicesTest()
        : Player({.platform = {path(), false}, .scenes = {{"Main", addServices}, {"game", buildGame}}}) {
        scene().load("game");
        step();
    }
    ~ServicesTest() override { EXPECT_EQ(faults(), 0); }

    /// Runs a task that dies with the scene.
    TaskHandle start(Task task) { return scene().world().add<Component>().start(std::move(task)); }

    void answerWith(FakeServer::Response response) {
        server.setHandler([response](const auto&) { return response; });
    }

    FakeServer server{[](const auto&) { return FakeServer::Response{}; }};

private:
    static void buildGame(Scene& scene) {
        addServices(scene);
        scene.world().add<AndroidBackButton>();
    }
};

} // namespace tolvan
