#include "engine/base/strings.h"
#include "engine/platform.h"
#include "engine/storage/credentials.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/local_telemetry.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

namespace tolvan {
namespace {

TEST(Settings, AreSavedPrivatelyEachFrameAndAtExit) {
    TempDir dir;
    {
        Platform platform({dir.path(), false});
        settings().setString("name", "\"Zoë\"\n");
        settings().setInt("gone", 1);
        credentials().write("password", "hunter2");
        platform.step(0);
        EXPECT_TRUE(Settings(dir.file("settings.json")).has("gone"));
        EXPECT_EQ(credentials().read("password"), "hunter2");
        settings().remove("gone");
        settings().setFloat("speed", 0.1f);
    }
    struct stat status;
    ASSERT_EQ(stat(dir.file("settings.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Platform platform({dir.path(), false});
    EXPECT_EQ(settings().getString("name"), "\"Zoë\"\n");
    EXPECT_EQ(settings().getInt("name", 7), 7);
    EXPECT_EQ(settings().getFloat("speed"), 0.1f);
    EXPECT_FALSE(settings().has("gone"));
    EXPECT_EQ(credentials().read("password"), "");
}

TEST(Settings, AKillWhileSavingLeavesTheEarlierOrTheLaterOnes) {
    const TempDir folder;
    const std::string file = folder.file("settings.json");
    const auto saveRound = [](Settings& store, int round) {
        store.setInt("first", round);
        store.setString("padding", std::string(200'000, 'x'));
        store.setInt("last", round);
        store.save();
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        Settings store(file);
        saveRound(store, 1);
        const pid_t saver = fork();
        for (int round = 2; saver == 0; ++round)
            saveRound(store, round);
        usleep(1000 + attempt * 700);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        const Settings survivor(file);
        EXPECT_GT(survivor.getInt("first"), 0);
        EXPECT_EQ(survivor.getInt("first"), survivor.getInt("last"));
    }
}

TEST(Settings, ADamagedFileIsSetAsideUntilAllIsDeleted) {
    TempDir dir;
    files::replace(dir.file("s"), R"({"auth_token":"ab)");
    Settings store(dir.file("s"));
    EXPECT_FALSE(store.has("auth_token"));
    EXPECT_EQ(dir.read("s.damaged"), R"({"auth_token":"ab)");
    store.clear();
    EXPECT_EQ(dir.read("s.damaged"), "");
}

TEST(Telemetry, KeepsTheNewestWholeLinesWithinItsBound) {
    TempDir dir;
    LocalTelemetry telemetry(dir.file("t"));
    for (int i = 0; i < 300; ++i)
        telemetry.send("filler", {{"payload", std::string(5000, 'x')}});
    telemetry.send("last", {{"z", "text"}, {"a", 3}, {"m", true}});

    const std::string file = dir.read("t");
    EXPECT_LE(file.size(), LocalTelemetry::maxFileBytes);
    const auto lines = split(trim(file), '\n');
    EXPECT_EQ(Json::parse(lines.front())["event"].string(), "filler");
    EXPECT_EQ(lines.back(),
              R"({"service":"analytics","event":"last","parameters":{"z":"text","a":3,"m":true}})");
}

} // namespace
} // namespace tolvan
