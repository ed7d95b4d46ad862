/*
 * Plays the bubble dialogue of the first-run scene from its first event to its last. The fixture
 * spawns it into an empty scene, feeds it comments written as JSON and collects its three events
 * in one list, so that their order can be checked. The tests then press "next" and watch the text,
 * the figures and the camera.
 */
#include "driver/player.h"
#include "frame/dialogue/character_animation.h"
#include "frame/dialogue/speech_bubble_panel.h"
#include "frame/dialogue/speech_bubble_script.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

using testing::ElementsAre;

struct SpeechBubbles : testing::Test, Lifetime {
    /// Spawns the bubbles and starts them in one go, as the first-run scene does.
    void play(std::string_view comments) {
        // Listeners are added before StartDialog, or the "start" event would be missed.
        SpeechBubbleScript::_DialogStart.add(*this, [this] { events.push_back("start"); });
        SpeechBubbleScript::OnDialogEnd.add(*this, [this] { events.push_back("end"); });
        SpeechBubbleScript::_DialogEnds.add(*this, [this] { events.push_back("ends"); });
        scene().load("empty");
        player.step();
        script = scene().world().spawn(buildSpeechBubbles).get<SpeechBubbleScript>();
        zarel = script->object().child("dialog/zarel");
        bubbleImage = script->object().child("dialog/canvas/bubble/image");
        // Read before the dialogue starts, because the walk in moves him away from this place and
        // back to it.
        zarelsMark = zarel->position.x;
        readJson(Json::parse(comments), script->dialogData.character_dialogs);
        script->StartDialog();
    }

    Player player{{.platform = {.dataDir = "", .devices = false}, .scenes = {{"empty", [](Scene&) {}}}}};
    Ref<SpeechBubbleScript> script;
    Ref<Object> zarel;
    Ref<Object> bubbleImage;
    /// Where Zarel stands once he has walked in.
    float zarelsMark = 0;
    std::vector<std::string> events;
};

TEST_F(SpeechBubbles, WalkInsGoOnByThemselvesAndTalksWaitForNext) {
    play(R"([{"character": {"name": "Zarel"}, "animation": "walk_in", "position": "left"},
             {"character": {"name": "Zarel"}, "animation": "talk", "comment": "Hello there!"},
             {"character": {"name": "Quarn"}, "animation": "talk", "comment": "A line that is cut short"},
             {"character": {"name": "Quarn"}, "animation": "talk", "comment": "Bye"}])");
    player.wait(1.5f);
    // The camera shows more of the scene while the dialogue runs, 7 against 5 once it is over.
    EXPECT_EQ(scene().camera().orthographicSize, 7);
    EXPECT_FALSE(player.sees("next"));
    EXPECT_FALSE(player.sees("quarn/body/shadow"));

    player.waitForText("Hello there!");
    // Five seconds more change nothing: a talk stays until "next" is pressed.
    player.wait(5);
    EXPECT_EQ(zarel->position.x, zarelsMark);
    // The one bubble picture serves both speakers, mirrored for Zarel and plain for Quarn.
    EXPECT_EQ(bubbleImage->scale.x, -1);
    player.press("next");
    player.waitForText("A line");
    EXPECT_EQ(bubbleImage->scale.x, 1);
    // Pressed while the line is still being typed. Two seconds later the text must be "Bye" alone,
    // with no letters left over from the line before.
    player.press("next");
    player.wait(2);
    EXPECT_EQ(player.textOf("comment"), "Bye");
    // The last comment waits for its press too, so no end has been announced yet.
    EXPECT_THAT(events, ElementsAre("start"));

    player.press("next");
    player.wait(1.1f);
    EXPECT_THAT(events, ElementsAre("start", "end", "ends"));
    EXPECT_EQ(scene().camera().orthographicSize, 5);
    EXPECT_THAT(player.look(), testing::IsEmpty());
    EXPECT_EQ(player.faults(), 0);
}

TEST_F(SpeechBubbles, OddCommentsNeverTrapTheChild) {
    // The first comment has neither text nor position, and the second names an unknown figure. One
    // press is enough for both, as a walk in goes on by itself even when there is nobody to walk.
    play(R"([{"character": {"name": "Zarel"}, "animation": "strike"},
             {"character": {"name": "Nobody"}, "animation": "walk_in", "position": "left"}])");
    player.press("next");
    player.wait(1.1f);
    EXPECT_THAT(events, ElementsAre("start", "end", "ends"));
    EXPECT_EQ(player.faults(), 0);
}

} // namespace
} // namespace tolvan
