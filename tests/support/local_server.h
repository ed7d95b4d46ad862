#pragma once

#include "engine/json/json.h"

#include <functional>
#include <sys/types.h>

namespace tolvan {

/// The real tolvan-server, running on a free port with a data folder of its own. It never outlives the
/// thread that started it. Whatever goes wrong throws, with what the server printed.
class LocalServer {
public:
    struct Answer {
        /// 0 when nothing answered.
        int status = 0;
        std::string body;

        Json json() const { return Json::parse(body); }
    };

    LocalServer();
    LocalServer(const LocalServer&) = delete;
    ~LocalServer();

    /// "http://127.0.0.1:port/api/v1/"
    std::string apiUrl() const;
    std::string dataFolder() const { return folder_ + "/data"; }

    /// Ends it with SIGTERM, and throws unless it leaves cleanly.
    void stop();
    /// Ends it with SIGKILL.
    void kill();
    /// Starts it again, on the same port and data.
    void start();

    /// The latest one-time code on its terminal; empty when there is none.
    std::string lastCode() const;
    /// The token of a fresh, verified phone account.
    std::string signUp();
    /// The bodies of the results it has stored, oldest first.
    std::vector<std::string> uploads() const;
    /// A game's levels, in playing order.
    std::vector<int> levelIds(std::string_view slug);
    /// The whole answer, {"game_level_detail": ...}, as a child who has played nothing gets it.
    Json levelDetails(int id);

    /// Adds or replaces a file such as "levels/conversion/extra.json" in a private copy of the
    /// curriculum, and restarts.
    void putFile(const std::string& relative, const std::string& text);
    /// Changes a level's file, as its author wrote it, in the same way.
    void alterLevel(int id, const std::function<void(Json& file)>& change);

    /// `path` follows `apiUrl`, unless it is a whole URL of this server.
    Answer request(const std::string& method, const std::string& path, const std::string& token = "",
                   const std::string& body = "") const;

private:
    void spawn();
    void awaitListening();
    /// The status from waitpid.
    int end(int signal);
    std::string terminal() const;
    std::string origin() const;
    Json getAsVisitor(const std::string& path);
    void copyCurriculum();

    std::string folder_;
    std::string curriculum_;
    pid_t process_ = 0;
    int port_ = 0;
    int signUps_ = 0;
    std::string visitorToken_;
};

} // namespace tolvan
