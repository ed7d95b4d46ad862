#pragma once

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/settings.h"
#include "home/main_scene.h"
#include "services/api_helper.h"
#include "support/fake_server.h"
#include "support/local_server.h"
#include "support/map_play.h"
#include "support/relay.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tolvan {

/// The Main scene, between empty scenes that stand for the first run and a game. It talks to the local
/// server through a go-between that records each request and can answer in the server's place.
/// TOLVAN_SIZE, such as "768x1024", tries another window.
class MainSceneTest : public testing::Test {
protected:
    using Request = FakeServer::Request;
    using Response = FakeServer::Response;

    MainSceneTest() {
        player.requestPatience = 30;
        ApiHelper::configure(relay.url("/api/v1/"));
        log::setSink([this](log::Level, std::string_view line) { logged += std::string(line) + '\n'; });
    }

    ~MainSceneTest() override {
        EXPECT_EQ(player.faults(), 0) << logged;
        log::setSink({});
    }

    void openMain() {
        scene().load("Main");
        player.step(2);
    }

    void signIn() { settings().setString("auth_token", server.signUp()); }

    void fill(std::string_view field, std::string text) {
        player.press(field);
        player.type(std::move(text));
        player.key(Key::Tab);
        if (player.sees("hide"))
            player.press("hide");
    }

    /// Reads the message pop-up and closes it.
    std::string takeMessage() {
        const std::string text = player.waitFor("message/body/text").text.value_or("");
        player.press("message/body/ok");
        return text;
    }

    /// Lets the pages settle first.
    void picture(std::string_view name) {
        player.wait(1);
        player.picture(name);
    }

    /// From now on, requests for that path with its query get this answer.
    void answer(const std::string& path, Response response) {
        canned_["/api/v1/" + path] = std::move(response);
        relay.setHandler([this, canned = canned_](const Request& request) {
            return canned.contains(request.target) ? canned.at(request.target) : forward(server, request);
        });
    }

    std::vector<Request> sent(const std::string& path) const {
        std::vector<Request> requests = relay.requests();
        std::erase_if(requests, [&](const Request& request) { return request.target != "/api/v1/" + path; });
        return requests;
    }

    Date today{2026, 3, 4, 63};
    int collectionsOpened = 0;
    std::string logged;
    TempDir folder;
    LocalServer server;
    FakeServer relay{[this](const Request& request) { return forward(server, request); }};
    Player player{options()};

private:
    EngineOptions options() {
        const CardHooks cards{[](std::string_view slug) {
                                  const std::string name = format("cards/{}", slug);
                                  return Sprite::exists(name) ? Sprite(name) : Sprite();
                              },
                              [this] { ++collectionsOpened; }};
        EngineOptions options{.platform = {.dataDir = folder.path()}, .calendar = [this] { return today; }};
        options.scenes = {{"Main", [cards](Scene& scene) { buildMainScene(scene, cards); }},
                          {"newintroduction", [](Scene&) {}},
                          {"conversion", [](Scene&) {}}};
        if (const char* size = std::getenv("TOLVAN_SIZE")) {
            const std::vector<std::string> sides = split(size, 'x');
            options.size = {std::stof(sides.at(0)), std::stof(sides.at(1))};
        }
        return options;
    }

    std::map<std::string, Response> canned_;
};

} // namespace tolvan
