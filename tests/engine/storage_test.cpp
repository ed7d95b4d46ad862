/*
 * Checks that settings, credentials and telemetry leave the right things on disk after a normal
 * exit, a kill, damage or a full disk. Several tests fork a child that is killed or limited, then
 * judge by the files, since changes to the child's memory never reach the parent. Each test works
 * in a temporary folder of its own.
 */
#include "engine/base/strings.h"
#include "engine/platform.h"
#include "engine/storage/credentials.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/telemetry/local_telemetry.h"
#include "support/temp_dir.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>

namespace tolvan {
namespace {

/// The names in a folder other than the given one.
std::vector<std::string> othersIn(const TempDir& folder, const std::string& kept) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().filename() != kept)
            names.push_back(entry.path().filename());
    return names;
}

/// Runs `work` in a child process and waits for it; the child's peak memory in bytes.
template <class Work>
long peakBytesOfChild(Work work) {
    // The child works on a copy of the parent's memory, so a failed EXPECT inside the work stays
    // unseen here. Work must report trouble through a nonzero exit status.
    const pid_t child = fork();
    if (child == 0) {
        work();
        // _exit skips exit handlers and stream flushing, which would otherwise run a second time
        // in the copied test process.
        _exit(0);
    }
    rusage usage{};
    int status = 0;
    wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Linux gives this figure in kibibytes.
    return usage.ru_maxrss * 1024L;
}

TEST(Settings, AreSavedPrivatelyEachFrameAndAtExit) {
    TempDir dir;
    {
        Platform platform({dir.path(), false});
        settings().setString("name", "\"Zoë\"\n");
        settings().setInt("gone", 1);
        credentials().write("password", "hunter2");
        platform.step(0);
        // A second store reads the file while the platform still runs, which proves that the step
        // itself saved.
        EXPECT_TRUE(Settings(dir.file("settings.json")).has("gone"));
        EXPECT_EQ(credentials().read("password"), "hunter2");
        // These two changes come after the last step, so only the platform's destruction at the
        // end of the block can save them.
        settings().remove("gone");
        settings().setFloat("speed", 0.1f);
    }
    struct stat status;
    ASSERT_EQ(stat(dir.file("settings.json").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    Platform platform({dir.path(), false});
    EXPECT_EQ(settings().getString("name"), "\"Zoë\"\n");
    // A text value is not converted to a number; the caller's default comes back.
    EXPECT_EQ(settings().getInt("name", 7), 7);
    EXPECT_EQ(settings().getFloat("speed"), 0.1f);
    EXPECT_FALSE(settings().has("gone"));
    // Unlike the settings, the password does not outlast the platform in this set-up.
    EXPECT_EQ(credentials().read("password"), "");
}

TEST(Settings, AKillWhileSavingLeavesTheEarlierOrTheLaterOnes) {
    const TempDir folder;
    const std::string file = folder.file("settings.json");
    // The round number is written on both sides of a long padding, so a mix of two saves would
    // show as two different numbers.
    const auto saveRound = [](Settings& store, int round) {
        store.setInt("first", round);
        store.setString("padding", std::string(200'000, 'x'));
        store.setInt("last", round);
        store.save();
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        Settings store(file);
        // One full save comes before the fork, so a valid file exists however early the kill
        // lands.
        saveRound(store, 1);
        const pid_t saver = fork();
        // In the child the condition stays true and it saves until killed; in the parent it is
        // false from the start.
        for (int round = 2; saver == 0; ++round)
            saveRound(store, round);
        // The wait grows from 1 to 14.3 milliseconds over the attempts, so kills land at different
        // points of a save.
        usleep(1000 + attempt * 700);
        kill(saver, SIGKILL);
        // Reaping the child first makes sure that nothing is still writing when the file is read.
        waitpid(saver, nullptr, 0);

        const Settings survivor(file);
        EXPECT_GT(survivor.getInt("first"), 0);
        EXPECT_EQ(survivor.getInt("first"), survivor.getInt("last"));
    }
}

TEST(Settings, NoCopyOfAKilledSaveOutlivesTheNextStartOrAllBeingDeleted) {
    const TempDir folder;
    const std::string file = folder.file("settings.json");
    for (int attempt = 0; attempt < 50; ++attempt) {
        Settings store(file);
        // The token differs in each attempt, so one left over from an earlier attempt cannot pass
        // for this one.
        store.setString("auth_token", "token-" + std::to_string(attempt));
        store.setString("padding", std::string(300'000, 'x'));
        store.save();
        const pid_t saver = fork();
        for (int round = 0; saver == 0; ++round) {
            store.setInt("round", round);
            store.save();
        }
        usleep(500 + attempt * 300);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        // Half the time the app starts again, half the time the running one logs out.
        if (attempt % 2 == 0) {
            const Settings restarted(file);
            EXPECT_EQ(restarted.getString("auth_token"), "token-" + std::to_string(attempt));
        } else {
            store.clear();
        }
        // Either way, no other name may remain in the folder, as a leftover copy could still hold
        // the token.
        ASSERT_EQ(othersIn(folder, "settings.json"), std::vector<std::string>{}) << "attempt " << attempt;
    }
}

TEST(Settings, AFileFarTooLargeIsSetAsideUnread) {
    const TempDir folder;
    const std::string file = folder.file("settings.json");
    {
        // Sparse, so it takes no room on the disk.
        const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_EQ(ftruncate(descriptor, 1L << 30), 0);
        close(descriptor);
    }
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    // Loading runs in a child so that its peak can be measured apart. Reading the whole gibibyte
    // would far exceed the 64 MiB allowed above this process's own peak.
    const long peak = peakBytesOfChild([&] {
        Settings store(file);
        if (store.has("auth_token"))
            _exit(1);
    });
    EXPECT_LT(peak, own.ru_maxrss * 1024L + (64L << 20));

    struct stat status;
    EXPECT_NE(stat(file.c_str(), &status), 0);
    // The size shows that the file was moved whole, not cut or emptied.
    ASSERT_EQ(stat((file + ".damaged").c_str(), &status), 0);
    EXPECT_EQ(status.st_size, 1L << 30);
    Settings fresh(file);
    EXPECT_FALSE(fresh.has("auth_token"));
}

TEST(Settings, ADamagedFileIsSetAsideUntilAllIsDeleted) {
    TempDir dir;
    // The JSON breaks off inside a string, yet the bytes still contain part of a token, so
    // clearing must remove the copy as well.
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
    // The payloads alone come to 1.5 million bytes.
    for (int i = 0; i < 300; ++i)
        telemetry.send("filler", {{"payload", std::string(5000, 'x')}});
    telemetry.send("last", {{"z", "text"}, {"a", 3}, {"m", true}});

    const std::string file = dir.read("t");
    EXPECT_LE(file.size(), LocalTelemetry::maxFileBytes);
    const auto lines = split(trim(file), '\n');
    // The oldest remaining line must still parse, so trimming has to cut at the start of a line.
    EXPECT_EQ(Json::parse(lines.front())["event"].string(), "filler");
    EXPECT_EQ(lines.back(),
              R"({"service":"analytics","event":"last","parameters":{"z":"text","a":3,"m":true}})");
}

TEST(Telemetry, AShortWriteOnAFullDiskLeavesNoTornLine) {
    TempDir dir;
    const std::string file = dir.file("t");
    LocalTelemetry telemetry(file);
    telemetry.send("first", {{"n", 1}});
    const std::string before = dir.read("t");

    // Past this size a write stops short, as on a disk that is full.
    peakBytesOfChild([&] {
        // By default this signal would kill the child at the limit; ignored, it lets the write
        // return to the caller.
        std::signal(SIGXFSZ, SIG_IGN);
        // Only 40 more bytes fit, while the event takes over 500.
        const rlimit room{before.size() + 40, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &room);
        telemetry.send("cut", {{"payload", std::string(500, 'x')}});
    });
    EXPECT_EQ(dir.read("t"), before);

    telemetry.send("after", {{"n", 2}});
    const auto lines = split(trim(dir.read("t")), '\n');
    // A leftover fragment would show as an extra line or spoil the one after it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Json::parse(lines.back())["event"].string(), "after");
}

} // namespace
} // namespace tolvan
