/*
 * Runs ApiHelper's operations against a fake server and checks the request that went out, what the
 * callback got, and the traces left in settings, credentials and telemetry. The address and the
 * default token are static state of ApiHelper, so the fixture sets them anew for each of its
 * tests. call starts an operation, waits for its task to end and returns the callback's text, and
 * two templates bring operations of different signatures into one type.
 */
#include "services/api_helper.h"

#include "engine/base/strings.h"
#include "engine/storage/credentials.h"
#include "engine/storage/settings.h"
#include "services/constant_helper.h"
#include "services/services_fixture.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

using Api = ApiHelper;
using Answer = std::optional<std::string>;
using Operation = std::function<Task(Api::Callback)>;
using testing::HasSubstr;

class ApiTest : public ServicesTest {
protected:
    // The second argument is the token sent while no auth_token is stored.
    ApiTest() { Api::configure(server.url("/api/v1"), "default"); }

    /// What the callback got, if it was called.
    Answer call(const Operation& operation) {
        // Stays empty if the callback never runs, which the tests tell from a callback with an
        // empty text. The callback writes to this local, so the wait must outlast the task.
        Answer answer;
        const TaskHandle task = start(operation([&](const std::string& text) { answer = text; }));
        waitUntil([&] { return !task.running(); }, "the request");
        return answer;
    }

    std::vector<std::string> events() const {
        std::vector<std::string> found;
        for (const std::string& line : split(trim(read("telemetry.jsonl")), '\n'))
            found.push_back(Json::parse(line)["parameters"].text());
        return found;
    }
};

template <Task (*operation)(std::string, Api::Callback)>
Task get(Api::Callback callback) {
    return operation("map?topic_id=4", callback);
}

template <Task (*operation)(std::string, std::string, Api::Callback)>
Task withBody(Api::Callback callback) {
    // The two-byte letter shows how an operation encodes its body: callAPIwithPostDataJSON sends a
    // question mark instead.
    return operation("logout", "é", callback);
}

TEST_F(ApiTest, EachOperationHasItsOwnFormAndOutcomes) {
    struct Case {
        Operation operation;
        std::string request;
        // As authorization, {} means that the header is absent; as an outcome, that the callback
        // never ran.
        Answer authorization, onErrorStatus, onNoConnection;
    };
    const Case cases[] = {
        {get<Api::CallGetAPI>, "GET /api/v1/map?topic_id=4 */* ", "Bearer T", "", ""},
        {get<Api::downloadAPIData>, "GET /api/v1/map?topic_id=4 */* ", {}, "bad", ""},
        {get<Api::downloadAPIDataAuth>, "GET /api/v1/map?topic_id=4 */* ", "T", "bad", ""},
        {withBody<Api::CallPostAPI>, "POST /api/v1/logout */* é", "Bearer T", "", ""},
        {withBody<Api::downloadAPIDataAuthWithPerameter>, "POST /api/v1/logout */* é", "T", "bad", ""},
        {withBody<Api::callAPIwithPostData>, "POST /api/v1/logout */* é", {}, "bad", ""},
        {withBody<Api::callAPIwithPostDataJSON>, "POST /api/v1/logout */* ?", {}, "bad", ""},
        {withBody<Api::FillFormApiCall>, "PUT /api/v1/logout text/json é", "T", "bad", {}},
    };
    settings().setString("auth_token", "T");
    for (const Case& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        // The end of each round leaves an unreachable address behind, so the next must begin by
        // setting it. The trailing slash must not double the one before the path.
        Api::configure(server.url("/api/v1/"));
        answerWith({"good"});
        EXPECT_EQ(call(expected.operation), "good");

        auto [method, target, headers, body] = server.requests().back();
        EXPECT_EQ(method + ' ' + target + ' ' + headers["Accept"] + ' ' + body, expected.request);
        EXPECT_EQ(headers["Content-Type"] + ';' + headers["Accept-Encoding"] + ';' + headers["User-Agent"],
                  "application/json;gzip, deflate;runscope/0.1");
        // Asks before indexing, which would add the missing header.
        EXPECT_EQ(headers.contains("Authorization") ? Answer(headers["Authorization"]) : Answer(),
                  expected.authorization);

        answerWith({"bad", 422});
        EXPECT_EQ(call(expected.operation), expected.onErrorStatus);
        Api::configure(FakeServer::unreachableUrl());
        EXPECT_EQ(call(expected.operation), expected.onNoConnection);
    }
}

TEST_F(ApiTest, AnAuthenticationErrorReplacesTheCallback) {
    Lifetime listener;
    int raised = 0;
    Api::_OnAuthError.add(listener, [&] { ++raised; });
    // Neither the lower-case error nor the word in note counts, so the callback still runs. Below,
    // the capitalised words count even inside an array, and the callback is passed over.
    answerWith({R"({"error":"not authenticated","note":"Authenticated"})", 401});
    EXPECT_EQ(call(get<Api::CallGetAPI>), "");
    EXPECT_FALSE(settings().has("FirstFlow"));

    answerWith({R"({"error":["Not Authenticated"]})", 401});
    EXPECT_EQ(call(get<Api::CallGetAPI>), std::nullopt);
    EXPECT_EQ(settings().getString("FirstFlow"), "Not Done");
    EXPECT_EQ(raised, 1);
}

TEST_F(ApiTest, AnalyticsFollowRequestsButCarryNoSecret) {
    settings().setString("auth_token", "s3cret");
    call(get<Api::CallGetAPI>);
    // The answer holds a new token under its key and the stored token inside a sentence. Telemetry
    // must hide both, while the callback gets the text whole.
    const std::string answer = R"({"user":[{"auth_token":"new"}],"error":"s3cret expired"})";
    answerWith({answer});
    EXPECT_EQ(call(withBody<Api::downloadAPIDataAuthWithPerameter>), answer);
    EXPECT_THAT(events(),
                testing::ElementsAre("{api_name:map,event_type:trigger,payload:map?topic_id=4,api_type:GET}",
                                     "{api_name:map,event_type:success,payload:,api_type:GET}",
                                     "{api_name:logout,event_type:trigger,payload:logout,api_type:POST}",
                                     HasSubstr(R"([{\auth_token\:\[hidden]\}],\error\:\[hidden] expired\)")));
}

TEST_F(ApiTest, DeletingTheSettingsForgetsTheUser) {
    settings().setString("auth_token", "child");
    credentials().write("password", "pw");
    // With a call before the deletion, a token kept in memory would show in the second call.
    call(get<Api::downloadAPIDataAuth>);
    deleteAllSettings();
    call(get<Api::downloadAPIDataAuth>);
    EXPECT_EQ(server.requests().back().headers.at("Authorization"), "default");
    EXPECT_EQ(credentials().read("password"), "");
    EXPECT_EQ(read("settings.json"), "{}\n");
}

TEST_F(ApiTest, OnlyAnUploadOutlivesItsScene) {
    const auto unexpected = [](const std::string&) { ADD_FAILURE(); };
    // Both tasks are stopped at once. The read is dropped, while the upload still reaches the
    // server, though its callback does not run.
    start(Api::CallGetAPI("me", unexpected)).stop();
    start(Api::downloadAPIDataAuthWithPerameter(Api::RESULT, "{}", unexpected)).stop();
    step(2);
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/api/v1/game/level_result");
}

TEST(ApiHelper, RefusesPlainHttpAndEncodesTexts) {
    EXPECT_FALSE(Api::configure("http://example.org/api/v1/"));
    EXPECT_EQ(Api::GetformData({{"b", "1&2"}, {"a", ""}}), "b=1%262&a=");
    // The accented letter goes in as the single byte E9; its two UTF-8 bytes would give Y2Fmw6k=
    // instead.
    EXPECT_EQ(Api::authenticate("café"), "Y2Fm6Q==");
}

TEST(SettingsKeys, TheAppsOwnAreToldFromCardSlugs) {
    for (const char* key : {"auth_token", "highScore", "division", "Id0", "Star12"})
        EXPECT_TRUE(isAppSettingsKey(key)) << key;
    // Star and Id need a number after them that runs to the end of the key.
    for (const char* key : {"star_collector", "Star", "Idea", "Star1x"})
        EXPECT_FALSE(isAppSettingsKey(key)) << key;
}

} // namespace
} // namespace tolvan
