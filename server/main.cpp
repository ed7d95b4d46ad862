/*
 * Reads the command line, then lets run build the parts of the server in the order in which they
 * need each other and serve until a signal. A std::exception from run ends in main as one line on
 * stderr and exit code 1.
 */
#include "server/api/scoring.h"
#include "server/http_server.h"
#include "server/storage/schema.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <sys/stat.h>

namespace {

using namespace tolvan::server;

struct Options {
    int port = 0;
    std::string dataFolder;
    std::string curriculum = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "curriculum";
};

void run(const Options& options) {
    // Made first: Media needs its origin, and a port that is taken fails before the data folder is
    // created.
    HttpServer server(options.port);
    Media media(server.origin(), options.curriculum + "/pictures", options.dataFolder);
    const Curriculum curriculum(options.curriculum, media);

    // Children's records are for this user's eyes only.
    umask(0077);
    // Follows umask, so that a new folder gets 0777 without 0077, which is 0700.
    std::filesystem::create_directories(options.dataFolder);
    Database database = openDatabase(options.dataFolder);
    rescoreEarlierResults(database, curriculum);

    Api api(curriculum, database);
    server.serve(api, media);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("A local stand-in for Tolvan's API server");
    app.add_option("--port", options.port, "The port on 127.0.0.1; 0 picks a free one")
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where accounts, results and voice clips are kept")
        ->required();
    app.add_option("--curriculum", options.curriculum,
                   "A built curriculum, in place of the one beside the program");
    // Returns from main by itself after --help or a bad option, so run only gets options that
    // passed the checks.
    CLI11_PARSE(app, argc, argv);

    try {
        run(options);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tolvan-server: %s\n", error.what());
        return 1;
    }
}
