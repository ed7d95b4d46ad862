/*
 * Plays whole dialogues through a simulated player and checks what the child sees, what the
 * figures do and what gets logged. The fixture loads a level, open() hands a list of comments to
 * the dialogue system, and the tests then move game time on with waits and button presses. Results
 * come back three ways: the modes collected in finished, the events read from the telemetry file,
 * and the state of the two figures. Pictures and voices come from a local fake server, so each
 * kind of answer can be staged.
 */
#include "driver/player.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/strings.h"
#include "engine/ui/widgets.h"
#include "frame/dialogue/character_animator.h"
#include "frame/dialogue/dialogue_panel.h"
#include "frame/dialogue/dialogue_system.h"
#include "services/sound_manager.h"
#include "support/fake_server.h"
#include "support/temp_dir.h"
#include "support/tone_mp3.h"

#include <gmock/gmock.h>

namespace tolvan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One colour per layer as "r,g,b", each number from 0 to 255. The blanks in the second count as
// valid too: a piece given these three colours is put on.
const std::vector<std::string> goodColours{"255,0,0", "0, 255, 0", "0,0,255"};

// Only Quarn is placed on the right; any other name, even an unknown one, goes left.
CharacterDialog line(std::string speaker, std::string animation, std::string text = "Hi") {
    CharacterDialog comment;
    comment.position = speaker == "Quarn" ? "right" : "left";
    comment.character.name = std::move(speaker);
    comment.animation = std::move(animation);
    comment.comment = std::move(text);
    return comment;
}

void buildLevel(Scene& level) {
    // This builder runs on each load of a level, so a sound manager is added only if there is none
    // yet.
    if (!SoundManager::Instance)
        addSoundManager(level.kept());
    // The button is a probe: whether it can be pressed tells if the dialogue covers the level or
    // has let go of it.
    ui::button(level.canvas().addChild("behind").sized(300, 140), "Behind", theme::blue);
    buildDialogue(level.canvas());
}

struct Dialogue : testing::Test, Lifetime {
    Dialogue() {
        DialogueSystem::_OnFinishDailogue.add(*this, [this](std::string mode) { finished.push_back(mode); });
        load("level");
    }
    // Makes each test of this fixture fail if the player counted a fault, whatever else the test
    // checks.
    ~Dialogue() override { EXPECT_EQ(player.faults(), 0); }

    void load(std::string_view name) {
        scene().load(name);
        player.step(2);
    }

    // Fetched anew on each call and never stored, because a test may load the level again and so
    // get another dialogue system and other figures.
    static DialogueSystem& system() { return DialogueSystem::Instance; }
    static Object& zarel() { return system().zarel(); }
    static Object& quarn() { return system().quarn(); }
    static int action(const Object& figure) {
        return static_cast<int>(figure.get<CharacterAnimator>().action());
    }
    // The x of the figure's own right-hand direction in the world is negative once it is turned or
    // mirrored to the left.
    static bool facesRight(const Object& figure) { return figure.worldMatrix().right.x > 0; }
    static std::string_view worn(const Object& figure, OutfitSlot slot) {
        return figure.get<CharacterViewer>().equipped(slot);
    }

    // The comments must be in place before the opening call, which is given nothing but the mode.
    static void open(std::vector<CharacterDialog> comments, std::string mode = "intro") {
        system().m_dialogues.character_dialogs = std::move(comments);
        system()._OpenDialogueSystem(std::move(mode));
    }

    // Turns the log, one JSON record per line, into short texts in the order of writing. A click
    // gives its trigger and comment index, such as "open_discussion 0"; other events give just
    // their name. Trimming first keeps a line break at the end of the file from counting as one
    // more record.
    std::vector<std::string> telemetry() const {
        std::vector<std::string> events;
        for (const std::string& text : split(trim(data.read("telemetry.jsonl")), '\n')) {
            const Json record = Json::parse(text);
            const Json& given = record["parameters"];
            events.push_back(
                record["event"].string() == "dialogue_session_click"
                    ? format("{} {}", given["trigger_type"].string(), fromJson<int>(given["comment_index"]))
                    : record["event"].string());
        }
        return events;
    }

    // Declared ahead of the player, which takes its path: members are built in this order and
    // destroyed in reverse, so the directory is there for as long as the player is.
    TempDir data;
    // Both levels share one builder and differ in orientation alone. "Main" is empty, as it only
    // has to be a place to arrive at.
    Player player{{.platform = {data.path(), false},
                   .scenes = {{"level", buildLevel},
                              {"wide_level", buildLevel, Orientation::Landscape},
                              {"Main", [](Scene&) {}}}}};
    std::vector<std::string> finished;
};

TEST_F(Dialogue, PlaysAnIntroFromItsWalkInsToFinish) {
    open({line("Zarel", "walk_in"), line("Quarn", "walk_in"), line("Zarel", "talk", "Welcome, Quarn!"),
          line("Quarn", "talk", "Ready!")});
    // Two seconds in, Zarel is still walking, which is action 1, and Quarn waits out at x = 10 for
    // his turn.
    player.wait(2);
    EXPECT_FALSE(player.canPress("behind"));
    EXPECT_EQ(action(zarel()), 1);
    EXPECT_EQ(quarn().position.x, 10);
    player.press("skip");
    EXPECT_THAT(finished, IsEmpty()) << "buttons are locked during a walk";

    // Waiting for the first letters only catches the comment while it is still being typed, when
    // "next" is not yet shown.
    player.waitForText("Welc");
    EXPECT_EQ(zarel().position.x, -1.5f);
    EXPECT_EQ(quarn().position.x, 1.5f);
    EXPECT_EQ(action(zarel()), 2);
    EXPECT_EQ(player.textOf("speaker/name"), "Zarel");
    EXPECT_FALSE(player.sees("next"));

    player.press("next");
    player.waitForText("Ready!");
    EXPECT_EQ(player.find("bubble")->sprite, "dialogue/bubble_right");
    // The last comment offers "finish" in place of "skip" and "next".
    EXPECT_FALSE(player.sees("skip"));
    player.press("finish");
    EXPECT_THAT(finished, ElementsAre("intro"));
    EXPECT_TRUE(player.canPress("behind"));
    // The number is the index of the comment being left, counted from 0: "next" on Zarel's talk
    // logs 2 and "finish" on the last comment logs 3.
    EXPECT_THAT(telemetry(), ElementsAre("open_discussion 0", "next_comment 0", "next_comment 2",
                                         "close_discussion 3", "completed_tutorial"));
}

TEST_F(Dialogue, ClosesByItselfWhenNothingIsLeftToSay) {
    // Each case pairs the comments with the seconds until the dialogue closes. A walk out and a
    // walk by an unknown speaker take the same five seconds as a walk in.
    const std::pair<std::vector<CharacterDialog>, float> cases[] = {{{}, 0},
                                                                    {{line("Zarel", "walk_in")}, 5},
                                                                    {{line("Quarn", "walk_out")}, 5},
                                                                    {{line("Nobody", "walk_in")}, 5}};
    for (const auto& [comments, length] : cases) {
        finished.clear();
        open(comments, "failed");
        // Checks both sides of the moment: at 4.9 seconds nothing has finished, at 5.1 it has.
        // With no comments the wait is left out, which shows that the finish is not raised within
        // the opening call itself but soon after.
        if (length > 0)
            player.wait(length - 0.1f);
        EXPECT_THAT(finished, IsEmpty());
        player.wait(0.2f);
        EXPECT_THAT(finished, ElementsAre("failed"));
        EXPECT_TRUE(player.canPress("behind"));
    }
}

TEST_F(Dialogue, ThePairFaceEachOtherWhicheverSideOpens) {
    for (const char* opener : {"Zarel", "Quarn"}) {
        // Only one of them speaks and nobody walks in, yet both must stand at their marks at once,
        // with no step in between.
        open({line(opener, "talk")});
        EXPECT_EQ(zarel().position.x, -1.5f);
        EXPECT_EQ(quarn().position.x, 1.5f);
        EXPECT_TRUE(facesRight(zarel()));
        EXPECT_FALSE(facesRight(quarn()));
    }
}

TEST_F(Dialogue, WaitsForTheCelebrationAfterAWin) {
    // With this flag set and this mode, the dialogue holds back for about five seconds, so even a
    // two-letter comment offers no "finish" at 4.9.
    system().m_completeddialogue = true;
    open({line("Zarel", "talk")}, "sucess");
    player.wait(4.9f);
    EXPECT_FALSE(player.sees("finish"));
    player.wait(0.2f);
    EXPECT_TRUE(player.sees("finish"));
}

TEST_F(Dialogue, NextFollowsTheVoiceAndCutsOffTheTyping) {
    FakeServer server([](const auto&) { return FakeServer::Response{toneMp3(0.5f)}; });
    // The voice lasts half a second while 200 letters take far longer to type. "next" coming
    // before the fourth second therefore shows that it follows the voice.
    CharacterDialog voiced = line("Zarel", "talk", std::string(200, 'a'));
    voiced.audio_url = server.url("/voice.mp3");
    open({voiced, line("Quarn", "talk", "Mine")});
    player.wait(1.6f);
    EXPECT_FALSE(player.sees("next"));
    player.press("next");
    EXPECT_LT(gameTime().now(), 4);
    player.wait(2);
    // The text must match exactly: had the first comment's typing gone on, its letters would be
    // mixed in here.
    EXPECT_EQ(player.textOf("comment"), "Mine");
}

TEST_F(Dialogue, ShowsOnlyPicturesThatArrivedAndNoneAfterASkip) {
    const std::string png = resources::readFile(resources::path("art/characters/quarn_portrait.png")).value();
    FakeServer server([&](const FakeServer::Request& request) {
        // "/damaged" answers 200 with a body that is no picture, while "/gone" sends a good
        // picture with status 404. So the status and the content are each tested alone.
        return FakeServer::Response{request.target == "/damaged" ? "oops" : png,
                                    request.target == "/gone" ? 404 : 200};
    });
    // Plays a dialogue whose first comment has the given picture, leaves that comment with the
    // given button and tells whether the picture was seen. The frame has to be gone afterwards
    // either way. After "next" the second comment is still open, so it is finished here to let the
    // following call start afresh.
    const auto shows = [&](std::string url, std::string_view button) {
        CharacterDialog comment = line("Zarel", "talk");
        comment.image_url = std::move(url);
        open({comment, line("Quarn", "talk")});
        player.waitFor("next");
        player.wait(0.5f);
        const bool shown = player.sees("picture");
        player.press(button);
        EXPECT_FALSE(player.sees("picture_frame"));
        if (button == "next") {
            player.waitForText("Hi");
            player.press("finish");
        }
        return shown;
    };
    EXPECT_TRUE(shows(server.url("/good"), "next"));
    EXPECT_FALSE(shows(server.url("/gone"), "next"));
    EXPECT_FALSE(shows(server.url("/damaged"), "next"));
    EXPECT_FALSE(shows(FakeServer::unreachableUrl(), "next"));
    EXPECT_TRUE(shows(server.url("/good"), "skip"));
    // The same address worked above, but a skip has come in between and pictures stay away from
    // then on. The order of these calls matters: with the skip any earlier, the calls after it
    // would prove nothing.
    EXPECT_FALSE(shows(server.url("/good"), "next"));
}

TEST_F(Dialogue, NothingOverlapsOnAnyScreen) {
    const std::string png =
        resources::readFile(resources::path("art/landscapes/jungle.noon.half.png")).value();
    FakeServer server([&](const auto&) { return FakeServer::Response{png}; });
    CharacterDialog comment = line("Zarel", "talk", "");
    // Adds 18 letters at a time until there are at least 220, which makes 13 rounds and 234
    // letters, enough to fill the bubble.
    while (comment.comment.size() < 220)
        comment.comment += "Count the blocks. ";
    comment.image_url = server.url();
    for (const Vec2 size :
         {Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}, Vec2{960, 540}, Vec2{1024, 768}}) {
        load(size.x > size.y ? "wide_level" : "level");
        screen().size = size;
        // The comment is given twice because the last one shows "finish", and "next" is among the
        // parts to measure.
        open({comment, comment});
        player.waitFor("next");
        std::vector<Seen> parts;
        for (const char* name :
             {"bubble", "picture_frame", "home", "skip", "next", "zarel/body/shadow", "quarn/body/shadow"})
            parts.push_back(player.waitFor(name));
        player.wait(0.5f);
        player.picture(format("dialogue-{}x{}", size.x, size.y));
        for (const Seen& part : parts) {
            // Cutting a part to the screen, drawn in by one unit, changes nothing only if the part
            // lies wholly inside.
            EXPECT_EQ(part.rect.intersection(Rect{{}, size}.grown(-1)), part.rect) << part.path;
            // Parts are told apart by address, so a part is not held against itself.
            for (const Seen& other : parts)
                EXPECT_TRUE(&part == &other || part.rect.intersection(other.rect).empty())
                    << part.path << other.path;
        }
    }
}

TEST_F(Dialogue, HomeLeavesForTheMainScene) {
    open({line("Zarel", "talk")});
    player.press("home");
    player.waitForScene("Main");
    EXPECT_THAT(telemetry(), ElementsAre("open_discussion 0", "back_home_from_discussion 0"));
    // Going home is not finishing: listeners for the end of the dialogue must hear nothing.
    EXPECT_THAT(finished, IsEmpty());
}

TEST_F(Dialogue, StrikesAndShotsReturnToIdle) {
    CharacterDialog archer = line("Quarn", "talk");
    archer.left_weapon.name = "Bow 03";
    archer.left_weapon_colours = goodColours;
    CharacterDialog mentorWithBow = archer;
    mentorWithBow.character.name = "Zarel";
    CharacterDialog walkingArcher = archer;
    walkingArcher.animation = "walk_in";
    // The numbers are the actions seen second by second. Quarn's strike shows 4 twice, then 7,
    // then 0 for idle, while Zarel's is over by the second look. The same bow makes Quarn shoot as
    // he talks but leaves Zarel at plain talk, which is 2, and it does not disturb a walk. An
    // unknown animation stays idle.
    const std::pair<CharacterDialog, std::vector<int>> cases[] = {{line("Zarel", "strike"), {4, 0, 0, 0}},
                                                                  {line("Quarn", "strike"), {4, 4, 7, 0}},
                                                                  {archer, {6, 6, 7, 0}},
                                                                  {mentorWithBow, {2, 2, 2, 2}},
                                                                  {walkingArcher, {1, 1, 1, 0}},
                                                                  {line("Zarel", "dance"), {0, 0, 0, 0}}};
    // Copies each case, since the comment's text is changed below and the cases are constant.
    for (auto [comment, expected] : cases) {
        comment.comment = std::string(100, 'a');
        load("level");
        open({comment});
        // Puts the looks at about 1.7, 2.7, 3.7 and 4.7 seconds after the opening, away from the
        // full seconds.
        player.wait(0.7f);
        std::vector<int> actions;
        for (std::size_t second = 0; second < expected.size(); ++second) {
            player.wait(1);
            actions.push_back(action(comment.character.name == "Zarel" ? zarel() : quarn()));
        }
        EXPECT_EQ(actions, expected) << comment.character.name << ' ' << comment.animation;
    }
}

TEST_F(Dialogue, DressesTheSpeakerAndKeepsWhatIsNotReplaced) {
    CharacterDialog first = line("Quarn", "talk");
    first.right_weapon.name = "Sword";
    first.right_weapon_colours = goodColours;
    first.helmet = {"Cap", goodColours};
    first.armor = {"Spacesuit", goodColours};
    first.boots = {"", goodColours};
    CharacterDialog second = line("Quarn", "talk");
    second.left_weapon.name = "Wand";
    second.right_weapon.name = "Staff";
    second.right_weapon_colours = goodColours;
    // Each of these pieces has bad colours: two in place of three, a word in place of numbers, and
    // 256 where 255 is the highest. A refused piece must leave on what was worn before.
    second.helmet = {"Hood", {"1,2,3", "4,5,6"}};
    second.armor = {"Robe", {"1,2,3", "4,5,6", "red"}};
    second.pants = {"Trousers", {"1,2,3", "4,5,6", "7,8,256"}};
    open({first, second, line("Zarel", "talk")});

    // The same expectations hold for both comments, so nothing in the second may change what the
    // first put on.
    for (int comment = 0; comment < 2; ++comment) {
        player.waitFor("next");
        player.wait(0.3f);
        EXPECT_EQ(worn(quarn(), OutfitSlot::Weapon), "Sword");
        EXPECT_EQ(worn(quarn(), OutfitSlot::Helmet), "Cap");
        EXPECT_EQ(worn(quarn(), OutfitSlot::Armor), "Tunic");
        EXPECT_EQ(worn(quarn(), OutfitSlot::Pants), "Shorts");
        EXPECT_EQ(worn(quarn(), OutfitSlot::Boots), "");
        EXPECT_EQ(worn(zarel(), OutfitSlot::Helmet), "WizardHat");
        player.press("next");
    }
    // Once Zarel speaks, Quarn no longer holds his weapon but keeps his clothes.
    EXPECT_EQ(worn(quarn(), OutfitSlot::Weapon), "");
    const Image& cap = quarn().child("body/stance/hips/chest/nape/head/head_wear").get<Image>();
    EXPECT_EQ(cap.sprite.name(), "characters/outfit/cap_head.main");
    // The main layer takes the first of the three colours: 255,0,0 becomes 1, 0, 0.
    EXPECT_EQ(cap.color, (Color{1, 0, 0}));
}

} // namespace
} // namespace tolvan
