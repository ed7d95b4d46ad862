/*
 * Checks looped music, star sounds, typed questions and voices fetched by URL, against a server
 * that answers with tones, errors or stalls. The tests let time pass themselves, and
 * audio().history() tells which sounds really started, so a voice stopped while loading is missing
 * there. The last tests compare the URL check with a regular expression and with the addresses
 * that LocalServer gives.
 */
#include "services/sound_manager.h"

#include "engine/ui/widgets.h"
#include "services/services_fixture.h"
#include "support/local_server.h"
#include "support/random_text.h"
#include "support/tone_mp3.h"

#include <gmock/gmock.h>

#include <regex>

namespace tolvan {
namespace {

using testing::ElementsAre;

class SoundTest : public ServicesTest {
protected:
    SoundTest() { answerWith({toneMp3(2)}); }

    // Measures game time, not real time. A task that does not end stops the loop after 1000 frames
    // and shows as too long a time.
    double secondsTaken(Task task) {
        const double begun = gameTime().now();
        const TaskHandle handle = start(std::move(task));
        for (int frames = 0; handle.running() && frames < 1000; ++frames)
            step();
        return gameTime().now() - begun;
    }

    SoundManager& sound = SoundManager::Instance;
    Text& question = ui::label(scene().canvas().addChild("question").sized(800, 200), "");
    const std::string voice = server.url("/voice.mp3");
};

TEST_F(SoundTest, MusicFollowsTheModeAndOutlivesTheScene) {
    sound._PlayGameplayLoopedSound();
    SoundManager::isPracticeMode = [] { return true; };
    sound._PlayGameplayLoopedSound();
    // The hook is static and would otherwise reach into later tests.
    SoundManager::isPracticeMode = nullptr;
    for (const int stars : {0, 1, 3, 4})
        sound._StarSound(stars);
    sound.speakerPosition = {500, -500};
    addSoundManager(scene().kept());
    scene().load("Main");
    wait(100);
    EXPECT_THAT(audio().history(),
                ElementsAre("music/gameplay", "music/practice", "ui/star_1", "ui/star_3", "ui/claps"));
    EXPECT_TRUE(SoundManager::Instance->m_loopedaudiosource->isPlaying());
    EXPECT_EQ(sound.speakerPosition, SoundManager::usualSpeakerPosition);
    EXPECT_EQ(scene().kept().childCount(), 2);
}

TEST_F(SoundTest, AQuestionIsTypedWhileItsVoicePlays) {
    const TaskHandle task = start(sound.setQuestionText(question, "What is 6 × 7?", voice));
    wait(0.5f);
    // In half a second 8 or 9 letters are typed, about 0.06 seconds for each, and the exact frame
    // decides which.
    EXPECT_THAT(question.text(), testing::AnyOf("What is ", "What is 6"));
    EXPECT_TRUE(sees("speaker"));
    picture("speaker");
    // After 2 seconds in all, the text is complete but the task still waits for the voice; 0.3
    // seconds later both are over.
    wait(1.5f);
    EXPECT_EQ(question.text(), "What is 6 × 7?");
    EXPECT_TRUE(task.running() && sound._voiceAudioSource->isPlaying());
    wait(0.3f);
    EXPECT_FALSE(task.running() || sees("speaker"));
}

TEST_F(SoundTest, AQuestionShowsInFullWhateverBecomesOfItsVoice) {
    // The quotes make the address invalid, so the text is set at once with no typing.
    EXPECT_LT(secondsTaken(sound.setQuestionText(question, "at once", '"' + voice + '"')), 0.02);
    EXPECT_EQ(question.text(), "at once");
    // A sound under an error status, a body that is no sound, and a redirect that leads nowhere.
    const FakeServer::Response failures[] = {
        {toneMp3(1), 404}, {"not a sound"}, {"", 302, {{"Location", FakeServer::unreachableUrl()}}}};
    for (const auto& failure : failures) {
        answerWith(failure);
        EXPECT_NEAR(secondsTaken(sound.setQuestionText(question, "typed anyway", voice)), 0.21, 0.03);
        // The task may end before the typing does, so the text is read after a further second.
        wait(1);
        EXPECT_EQ(question.text(), "typed anyway");
    }
    EXPECT_THAT(audio().history(), testing::IsEmpty());
}

TEST_F(SoundTest, ANewQuestionEndsTheTypingOfTheLast) {
    start(sound.setQuestionText(question, "a long first question", voice));
    wait(0.3f);
    start(sound.setQuestionText(question, "second", ""));
    wait(2);
    EXPECT_EQ(question.text(), "second");
}

TEST_F(SoundTest, AStoppedOrReplacedVoiceLeavesNoTrace) {
    sound.StartVoiceAudio(voice + "?stopped", true);
    sound.StopVoiceAudio();
    wait(0.5f);
    sound.StartVoiceAudio(voice + "?replaced", true);
    sound.StartVoiceAudio(voice + "?first", true);
    wait(1.5f);

    Object& hintSpeaker = scene().canvas().addChild("hint speaker").inactive();
    sound.StartVoiceAudio(voice + "?second", true, hintSpeaker);
    // By the end of this wait 3 seconds have passed since the first voice began, longer than its
    // tone, while the second is still playing.
    wait(1.5f);
    EXPECT_FALSE(sees("speaker"));
    EXPECT_TRUE(hintSpeaker.active()) << "the end of the first voice hid the second one's speaker";
    sound.StopVoiceAudio();
    EXPECT_FALSE(hintSpeaker.active());
    EXPECT_THAT(audio().history(), ElementsAre(voice + "?first", voice + "?second"));
}

TEST_F(SoundTest, AVoiceStartsBeforeItsEndArrivesAndSurvivesAStall) {
    const std::string file = toneMp3(2);
    answerWith({.body = file, .stallAfter = file.size() * 85 / 100});
    // 0.1 seconds to start and 85 percent of 2.1 seconds of sound make about 1.89: the voice plays
    // what has arrived and ends there.
    EXPECT_NEAR(secondsTaken(sound.StartVoiceAudioWait(voice, true)), 0.1 + 0.85 * 2.1, 0.1);
    EXPECT_THAT(audio().history(), ElementsAre(voice));
}

TEST(VoiceUrl, AcceptsWhatItsPatternDoesButInLinearTime) {
    const std::regex pattern(R"(^(?:http(s)?://)?[\w.-]+(?:\.[\w.-]+)+[\w\-._~:/?#[\]@!$&'()*+,;=]+$)",
                             std::regex::icase);
    const std::vector<std::string> pieces = {"a",       "Z9",       ".", ".",  "-", "_", "/", ":",
                                             "HTTP://", "https://", "%", "\"", " ", "é", "[", "="};
    Random random(1);
    int accepted = 0;
    for (int i = 0; i < 20'000; ++i) {
        const std::string text = randomText(random, pieces, 6);
        ASSERT_EQ(SoundManager::IsValidURL(text), std::regex_match(text, pattern)) << text;
        accepted += SoundManager::IsValidURL(text);
    }
    // Two checks that reject every text would agree as well, so enough of the random ones must
    // pass.
    EXPECT_GT(accepted, 100);
    // The pattern can split a run of dots in very many ways, and a backtracking match would fail
    // only after trying them. The regex itself is not run on this text.
    EXPECT_FALSE(SoundManager::IsValidURL(std::string(1'000'000, '.') + ' '));
}

/// Every address of a voice clip or a picture in the tree, which the server writes out in full.
void collectAddresses(const Json& json, std::vector<std::string>& addresses) {
    if (json.isString() && json.string().starts_with("http"))
        addresses.push_back(json.string());
    for (const Json& item : json.items())
        collectAddresses(item, addresses);
}

TEST(VoiceUrl, AcceptsEveryAddressThatTheLocalServerGives) {
    LocalServer server;
    std::vector<std::string> addresses;
    for (const char* game :
         {"conversion", "zididubox", "division", "percentage", "estimation", "agility", "diction",
          "inversion", "tapping", "refinement", "proportion", "discount", "purchasing"}) {
        const std::vector<int> levels = server.levelIds(game);
        EXPECT_FALSE(levels.empty()) << game;
        for (const int level : levels)
            collectAddresses(server.levelDetails(level), addresses);
    }
    // Guards against a walk that finds no addresses and so passes with nothing checked.
    EXPECT_GT(addresses.size(), 500u);
    for (const std::string& address : addresses)
        EXPECT_TRUE(SoundManager::validUrl(address)) << address;
}

} // namespace
} // namespace tolvan
