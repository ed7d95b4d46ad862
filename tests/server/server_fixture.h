/*
 * Gives each test a LocalServer of its own and short calls that turn a path, a token and a body
 * into parsed JSON. win builds an upload with winOf, posts it and returns the game_end part.
 */
#pragma once

#include "engine/base/format.h"
#include "support/local_server.h"

#include <gmock/gmock.h>

namespace tolvan {

class ServerTest : public testing::Test {
protected:
    Json get(const std::string& path, const std::string& token = "") {
        return server.request("GET", path, token).json();
    }

    Json post(const std::string& path, const std::string& body, const std::string& token = "") {
        return server.request("POST", path, token, body).json();
    }

    // The placeholders take the stars before the score, unlike the parameters.
    static std::string winOf(int level, int score, int stars) {
        return format(R"({{"game_id":{},"game_attempt_data":{{"passed":true,"time_spent":30.5,)"
                      R"("star_count":{},"marks":{{"normal":{}}}}}}})",
                      level, stars, score);
    }

    Json win(const std::string& token, int level, int score, int stars) {
        return post("game/level_result", winOf(level, score, stars), token)["game_end"];
    }

    LocalServer server;
};

} // namespace tolvan
