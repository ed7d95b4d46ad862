#include "app/scenes.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/gfx/rasteriser.h"
#include "engine/storage/settings.h"
#include "games/bots.h"
#include "support/local_server.h"
#include "support/map_play.h"
#include "support/temp_dir.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <unistd.h>

namespace tolvan {
namespace {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * (values.size() - 1)));
}

double residentMebibytes(const std::string& process = "self") {
    const std::string status = resources::readFile(format("/proc/{}/status", process)).value();
    return std::stod(status.substr(status.find("VmRSS:") + 6)) / 1024;
}

void print(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

/// Plays the app, and while it measures also draws every frame as the software renderer does.
class Bench : public LevelPlayer {
public:
    explicit Bench(LocalServer& server)
        : LevelPlayer(configureApp({.apiUrl = server.apiUrl(), .dataDir = "", .seed = 1})), server_(server) {
        settings().setString("auth_token", server.signUp());
    }

    void measure(const std::string& name) {
        const bool game = std::ranges::count(gameScenes(), name) > 0;
        const int id = game ? server_.levelIds(name).at(1) : 0;
        const double loading = millisecondsOf([&] { load(name, id); });
        if (game) {
            const Json level = server_.levelDetails(id)["game_level_detail"];
            startLevel();
            record([&] { botFor(name)(*this, level); });
        } else if (name == "Main") {
            waitForMap(*this);
            record([&] { openLevel(*this, 2 * gameScenes().size()), wait(2); });
        } else {
            wait(3);
            record([&] { wait(12); });
        }
        print(format("{:<17}{:>8.1f}{:>9.2f}{:>7.2f}{:>9.1f}{:>7.1f}{:>12}{:>10.0f}", name, loading,
                     percentile(logic_, 0.5), percentile(logic_, 0.99), percentile(drawing_, 0.5),
                     percentile(drawing_, 0.99), drawCalls_, resident_));
    }

    void measureGrowth(const std::vector<std::string>& names) {
        const auto loadMany = [&](std::size_t count) {
            for (std::size_t done = 0; done < count; ++done) {
                const std::vector<int> levels = server_.levelIds(names[done % names.size()]);
                load(names[done % names.size()], levels.empty() ? 0 : levels[0]);
                wait(3.5f);
                draw();
            }
            load("Main", 0);
            waitForMap(*this);
            draw();
            malloc_trim(0);
            return residentMebibytes();
        };
        const double before = loadMany(2 * names.size());
        print(format("resident before and after 200 scene loads: {:.1f} MiB, {:.1f} MiB", before,
                     loadMany(200)));
    }

protected:
    void frame() override {
        if (!recording_)
            return engine().step();
        logic_.push_back(millisecondsOf([this] { engine().step(); }));
        drawing_.push_back(millisecondsOf([this] { draw(); }));
        drawCalls_ = std::max(drawCalls_, list_.drawCalls());
        if (logic_.size() % 30 == 1)
            resident_ = std::max(resident_, residentMebibytes());
    }

private:
    /// From the old scene to the new one's first picture.
    void load(const std::string& name, int levelId) {
        settings().setInt("GameId", levelId);
        settings().setInt(name, 1);
        scene().load(name);
        step();
        draw();
    }

    void draw() {
        engine().draw(list_);
        rasterise(list_, picture_);
    }

    void record(const std::function<void()>& play) {
        logic_ = drawing_ = {};
        drawCalls_ = resident_ = 0;
        draw();
        recording_ = true;
        play();
        recording_ = false;
    }

    LocalServer& server_;
    DrawList list_;
    Bitmap picture_;
    bool recording_ = false;
    std::vector<double> logic_, drawing_;
    std::size_t drawCalls_ = 0;
    double resident_ = 0;
};

/// Launches the real app, window and all.
void measureLaunch(const LocalServer& server) {
    const TempDir data;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvan");
    const std::string command =
        format("echo $$; TOLVAN_VERBOSE=1 exec '{}' --api-url {} --data-dir '{}' 2>&1", program,
               server.apiUrl(), data.path());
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
                 launch, residentMebibytes(std::to_string(process))));
    kill(process, SIGTERM);
}

} // namespace
} // namespace tolvan

int main(int argc, char** argv) try {
    using namespace tolvan;
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty())
        for (const SceneEntry& entry : sceneTable({.apiUrl = "", .dataDir = ""}))
            names.push_back(entry.name);

    LocalServer server;
    measureLaunch(server);
    Bench bench(server);
    print("\nat 540x960           load        logic ms         draw ms   most draw      most");
    print("                       ms   median    99%   median    99%       calls       MiB");
    for (const std::string& name : names)
        bench.measure(name);
    print("");
    bench.measureGrowth(names);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
