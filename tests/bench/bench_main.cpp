#include "app/first_run.h"
#include "app/scenes.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/window.h"
#include "engine/storage/settings.h"
#include "games/bots.h"
#include "support/local_server.h"
#include "support/map_play.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <malloc.h>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace tolvan {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto frameLength = std::chrono::nanoseconds(1'000'000'000 / 60);
/// How long each screen is held at the display's pace while its CPU is counted.
constexpr int pacedFrames = 5 * 60;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double statusMebibytes(const std::string& field, const std::string& process = "self") {
    const std::string status = resources::readFile(format("/proc/{}/status", process)).value();
    return std::stod(status.substr(status.find(field + ":") + field.size() + 1)) / 1024;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

/// User and system time of every thread of this process.
double processSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double threadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

void print(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

std::string percent(std::optional<double> share) {
    return share ? format("{:.1f}", *share) : "-";
}

/// What the bench is asked to do. A scene measured on its own runs in a process of its own.
struct Request {
    Vec2 size{540, 960};
    std::vector<std::string> names;
    std::string alone;
    std::string apiUrl;
    std::string token;
    int levelId = 0;
    std::string details;
};

Request readRequest(int argc, char** argv) {
    Request request;
    const std::vector<std::string> words(argv + 1, argv + argc);
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        if (!word.starts_with("--")) {
            request.names.push_back(word);
            continue;
        }
        if (at + 1 == words.size())
            throw std::runtime_error(word + " needs a value");
        const std::string& value = words[++at];
        if (word == "--size") {
            const std::size_t by = value.find('x');
            const auto width = parseInt(value.substr(0, by)), height = parseInt(value.substr(by + 1));
            if (by == value.npos || !width || !height || *width < 200 || *height < 200)
                throw std::runtime_error("--size takes WIDTHxHEIGHT, such as 1080x1920");
            request.size = {static_cast<float>(*width), static_cast<float>(*height)};
        } else if (word == "--alone") {
            request.alone = value;
        } else if (word == "--api-url") {
            request.apiUrl = value;
        } else if (word == "--token") {
            request.token = value;
        } else if (word == "--level") {
            request.levelId = parseInt(value).value_or(0);
        } else if (word == "--details") {
            request.details = value;
        } else {
            throw std::runtime_error("usage: tolvan-bench [--size 540x960] [SCENE...]");
        }
    }
    return request;
}

/// Plays the app in a real window, presenting every frame as the app's own loop does. It times each
/// frame's logic and its drawing with the present, and holds screens at sixty frames a real second to
/// count what they cost the processor.
class Bench : public LevelPlayer {
public:
    Bench(const std::string& apiUrl, const std::string& token, Vec2 size)
        : LevelPlayer(configureApp({.apiUrl = apiUrl, .dataDir = "", .size = size, .seed = 1})),
          window_("Tolvan", size) {
        if (!token.empty())
            settings().setString("auth_token", token);
        window_.poll();
        if (window_.size() != size)
            throw std::runtime_error(format("the display holds a window of only {}x{} pixels",
                                            window_.size().x, window_.size().y));
    }

    /// One line of the table, for a scene in a process of its own.
    void measure(const std::string& name, int levelId, const std::string& detailsFile) {
        const double loading = millisecondsOf([&] { load(name, levelId); });
        std::optional<double> still, paused;
        if (levelId != 0) {
            const Json level = Json::parse(resources::readFile(detailsFile).value())["game_level_detail"];
            reachStartPage();
            still = heldStill();
            press("play");
            record(2 * 60, [&] {
                wait(1);
                closeHelp();
                paused = heldPaused();
                botFor(name)(*this, level);
            });
        } else if (name == "Main") {
            waitForMap(*this);
            still = heldStill();
            record(0, [&] { openLevel(*this, 2 * static_cast<int>(gameScenes().size())), wait(2); });
        } else if (name == firstScene) {
            // The demo's script looks at every third frame once it has waited a while, and the loading
            // bar shows each percent for two: keep in step with a scene loaded a multiple of three ago.
            step(2);
            record(2 * 60, [&] { playDemo(*this); });
            wait(1);
            still = heldStill();
        } else {
            wait(3);
            record(0, [&] { wait(12); });
            wait(1);
            still = heldStill();
        }
        print(format("{:<17}{:>7.1f}{:>8.2f}{:>6.2f}{:>9.1f}{:>6.1f}{:>8}{:>8}{:>7}{:>7}{:>8.0f}", name,
                     loading, percentile(logic_, 0.5), percentile(logic_, 0.99), percentile(drawing_, 0.5),
                     percentile(drawing_, 0.99), drawCalls_, percent(still), percent(paused),
                     percent(playing_), statusMebibytes("VmHWM")));
    }

    void measureGrowth(const std::vector<std::string>& names, LocalServer& server) {
        presenting_ = false;
        const auto loadMany = [&](std::size_t count) {
            for (std::size_t done = 0; done < count; ++done) {
                const std::vector<int> levels = server.levelIds(names[done % names.size()]);
                load(names[done % names.size()], levels.empty() ? 0 : levels[0]);
                wait(3.5f);
                present();
            }
            load("Main", 0);
            waitForMap(*this);
            present();
            malloc_trim(0);
            return statusMebibytes("VmRSS");
        };
        const double before = loadMany(2 * names.size());
        print(format("resident before and after 200 scene loads: {:.1f} MiB, {:.1f} MiB", before,
                     loadMany(200)));
    }

protected:
    void frame() override {
        const double entered = threadSeconds();
        if (span_)
            span_->bot += entered - leftFrame_;
        if (recording_ && logic_.size() == playFrom_)
            open();
        window_.poll();
        if (paced_) {
            std::this_thread::sleep_until(due_);
            // Like the app, a late frame does not make the next ones hurry.
            due_ = std::max(due_ + frameLength, Clock::now());
        }
        if (!recording_) {
            engine().step();
            if (presenting_)
                present();
        } else {
            logic_.push_back(millisecondsOf([this] { engine().step(); }));
            drawing_.push_back(millisecondsOf([this] { present(); }));
            drawCalls_ = std::max(drawCalls_, shown_.drawCalls());
            if (span_ && logic_.size() == playFrom_ + pacedFrames)
                playing_ = close();
        }
        leftFrame_ = threadSeconds();
    }

private:
    /// What a span of paced frames has cost so far.
    struct Span {
        Clock::time_point start = Clock::now();
        double processor = processSeconds();
        /// What the bot spends between frames finding things on screen, which the app does not.
        double bot = 0;
    };

    /// From the old scene to the new one's first picture.
    void load(const std::string& name, int levelId) {
        settings().setInt("GameId", levelId);
        settings().setInt(name, 1);
        scene().load(name);
        step();
        present();
    }

    /// As the app's own loop: the draw list, and the window shows it.
    void present() {
        if (std::exchange(orientation_, screen().orientation()) != screen().orientation())
            window_.turn(orientation_ == Orientation::Landscape);
        engine().draw(list_);
        window_.present(list_, shown_);
        std::swap(list_, shown_);
    }

    void open() {
        paced_ = true;
        due_ = Clock::now();
        span_ = Span{};
        leftFrame_ = threadSeconds();
    }

    /// The share of one core that the paced frames took, in percent.
    std::optional<double> close() {
        const double wall = std::chrono::duration<double>(Clock::now() - span_->start).count();
        const double used = processSeconds() - span_->processor - span_->bot;
        paced_ = false;
        span_.reset();
        return 100 * used / wall;
    }

    /// The current screen, left alone for a while.
    double heldStill() {
        open();
        step(pacedFrames);
        return *close();
    }

    /// The game paused and left alone, with the frames from the press of Pause to that of Resume
    /// left out of the timings.
    std::optional<double> heldPaused() {
        if (!canPress("pause"))
            return {};
        span_.reset();
        paced_ = recording_ = false;
        press("pause");
        waitUntil([this] { return canPress("resume"); }, "the pause panel");
        const double share = heldStill();
        press("resume");
        recording_ = true;
        playFrom_ = logic_.size() + 60;
        return share;
    }

    /// Times every frame of `play`, and counts the processor from frame `playFrom` on.
    void record(std::size_t playFrom, const std::function<void()>& play) {
        logic_ = drawing_ = {};
        drawCalls_ = 0;
        playing_.reset();
        playFrom_ = playFrom;
        recording_ = true;
        play();
        recording_ = false;
        // A short play is counted as far as it went, if that was at least a second.
        if (span_ && logic_.size() >= playFrom_ + 60)
            playing_ = close();
        else if (span_)
            close();
    }

    Window window_;
    /// The frame being drawn, and the one on screen.
    DrawList list_;
    DrawList shown_;
    Orientation orientation_ = Orientation::Portrait;
    bool presenting_ = true;
    bool recording_ = false;
    bool paced_ = false;
    Clock::time_point due_;
    std::optional<Span> span_;
    double leftFrame_ = 0;
    std::size_t playFrom_ = 0;
    std::vector<double> logic_, drawing_;
    std::size_t drawCalls_ = 0;
    std::optional<double> playing_;
};

std::string sizeText(Vec2 size) {
    return format("{}x{}", truncate(size.x), truncate(size.y));
}

/// Launches the real app, window and all.
void measureLaunch(const LocalServer& server, Vec2 size) {
    const TempDir data;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvan");
    const std::string command =
        format("echo $$; TOLVAN_VERBOSE=1 exec '{}' --api-url {} --data-dir '{}' --size {} 2>&1", program,
               server.apiUrl(), data.path(), sizeText(size));
    std::unique_ptr<FILE, int (*)(FILE*)> output(nullptr, pclose);
    int process = 0;
    const double launch = millisecondsOf([&] {
        output.reset(popen(command.c_str(), "r"));
        char line[256] = "";
        if (std::fscanf(output.get(), "%d", &process) != 1)
            fail("the app did not start");
        while (!std::string_view(line).ends_with("the first picture is on screen\n"))
            if (!std::fgets(line, sizeof line, output.get()))
                fail(std::string("the app showed no picture: ") + line);
    });
    sleep(5);
    print(format("launch to the first picture: {:.0f} ms; resident in its window 5 s later: {:.0f} MiB",
                 launch, statusMebibytes("VmRSS", std::to_string(process))));
    kill(process, SIGTERM);
}

/// Runs this program again for one scene, so that its memory is that scene's alone.
bool measureAlone(const std::string& name, LocalServer& server, const std::string& token, Vec2 size,
                  const TempDir& folder) {
    int levelId = 0;
    const std::string details = folder.file(name + ".json");
    if (std::ranges::count(gameScenes(), name) > 0) {
        levelId = server.levelIds(name).at(1);
        std::FILE* file = std::fopen(details.c_str(), "w");
        std::fputs(server.levelDetails(levelId).print().c_str(), file);
        std::fclose(file);
    }
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> words = {
        program,         "--alone", name,  "--size",  sizeText(size),          "--api-url",
        server.apiUrl(), "--token", token, "--level", std::to_string(levelId), "--details",
        details};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        fail("could not start " + program);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return true;
    print(format("{:<17}failed", name));
    return false;
}

} // namespace
} // namespace tolvan

int main(int argc, char** argv) try {
    using namespace tolvan;
    Request request = readRequest(argc, argv);
    if (!request.alone.empty()) {
        // The first-run scene is measured as a child first sees it, before any sign-up.
        Bench bench(request.apiUrl, request.alone == firstScene ? "" : request.token, request.size);
        bench.measure(request.alone, request.levelId, request.details);
        return 0;
    }
    if (request.names.empty())
        for (const SceneEntry& entry : sceneTable({.apiUrl = "", .dataDir = ""}))
            request.names.push_back(entry.name);

    LocalServer server;
    measureLaunch(server, request.size);
    const std::string token = server.signUp();
    const TempDir folder;
    constexpr const char* columns = "{:<17}{:>7}{:>8}{:>6}{:>9}{:>6}{:>8}{:>8}{:>7}{:>7}{:>8}";
    print(format("\n{:<17}{:>7}{:>12}{:>17}{:>8}{:>22}{:>8}", "at " + sizeText(request.size), "load",
                 "logic ms", "draw+present ms", "most", "CPU % of a core", "peak"));
    print(format(columns, "", "ms", "median", "99%", "median", "99%", "draw", "still", "paused", "play",
                 "MiB"));
    print(format(columns, "", "", "", "", "", "", "calls", "", "", "", "alone"));
    bool allMeasured = true;
    for (const std::string& name : request.names)
        allMeasured &= measureAlone(name, server, token, request.size, folder);
    print(
        "\nstill: the map, a game's start page, the tutorial's and the demo's last page. paused: a game\n"
        "paused after its first second. play: five seconds of a game's bot from a second after Resume (two\n"
        "after Play where there is no Pause), of the demo from its third second, of the tutorial's\n"
        "animation, of dragging the map to a level. CPU: the process's user and system time over real\n"
        "time, at 60 frames a second, less what the bot spends finding things on screen. Peak MiB alone:\n"
        "the most resident memory of a process that loads only that scene.\n");
    Bench bench(server.apiUrl(), token, request.size);
    bench.measureGrowth(request.names, server);
    return allMeasured ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
