/*
 * Checks the cards a child earns, shown after a level, and the collection of all cards, shown in
 * training. build() sets up the start page with the earned cards and then the card panels, and
 * open() also asks the controller to show them; the training flag decides between the two views.
 * Showing an earned card stores a setting under its slug, and that is what later marks it as
 * earned in the collection. Tests therefore pass results on through the settings as well as the
 * screen.
 */
#include "engine/audio/audio.h"
#include "engine/engine_fixture.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "frame/dialogue/dialogue_panel.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/level/extract_game_start_page.h"
#include "frame/report/victory_card_controller.h"
#include "frame/report/victory_card_views.h"
#include "frame/report/victory_pages.h"
#include "services/services.h"

#include <algorithm>

namespace tolvan {
namespace {

// The title is put together first, since the slug is moved away right after it.
VictoryCardModel earned(std::string slug, int count, int needed) {
    VictoryCardModel model;
    model.current_count = count;
    model.victory_card.title = "Title of " + slug;
    model.victory_card.slug = std::move(slug);
    model.victory_card.max_count = needed;
    return model;
}

class VictoryCards : public EngineTest {
protected:
    void build(bool training, std::vector<VictoryCardModel> earnedCards = {}) {
        scene().buildWhole([&] {
            addServices(scene());
            auto& level = canvas().addChild("level").add<ExtractGameStartPage>();
            level.m_introduction = true;
            // The cards have to be in the start page's data before the controller is asked to
            // open.
            level.GSPM.final_victory_cards = earnedCards;
            buildVictoryCards(canvas(), training);
        });
    }

    void open(bool training, std::vector<VictoryCardModel> earnedCards = {}) {
        build(training, std::move(earnedCards));
        cards()._OpenVictoryCards();
    }

    VictoryCardController& cards() { return VictoryCardController::Instance; }
    Image& imageOn(int slot, std::string_view path) {
        return cards().earnedSlots().at(slot)->child(path).get<Image>();
    }
    // Counts how often the opening sound was played, which tells one opening from two.
    long fanfares() { return std::ranges::count(audio().history(), "ui/cards_open"); }
};

TEST_F(VictoryCards, EarnedCardsShowTheirProgressAndOpenLarge) {
    // One card under way, one complete, and one that has no picture and needs 0, so its share
    // cannot be worked out by dividing.
    open(false, {earned("sky_pilot", 2, 5), earned("first_steps", 1, 1), earned("no_picture", 3, 0)});
    wait(0.9f);
    // The sound comes with a delay: not yet at 0.9 seconds, but once by 1.2.
    EXPECT_EQ(fanfares(), 0);
    wait(0.3f);
    EXPECT_EQ(fanfares(), 1);

    // 2 of 5 fills 0.4 of the bar. The card that needs 0 has an empty bar and gets no star, so
    // just one star is found.
    EXPECT_FLOAT_EQ(imageOn(0, "bar/fill").fillAmount, 0.4f);
    EXPECT_EQ(imageOn(1, "bar/fill").fillAmount, 1);
    EXPECT_EQ(imageOn(2, "bar/fill").fillAmount, 0);
    EXPECT_FALSE(imageOn(2, "mount/picture").sprite);
    EXPECT_EQ(findAll("complete/star").size(), 1u);

    picture("cards-earned");
    tap(waitForText("2/5").rect.centre());
    wait(0.5f);
    EXPECT_EQ(textOf("popup/card/title"), "Title of sky_pilot");
    EXPECT_EQ(find("popup/card/mount/picture")->sprite, "cards/sky_pilot");
    // The large card lies over the list, so it has to be closed before the list can be.
    EXPECT_FALSE(canPress("earned/close"));
    press("popup/close");

    press("earned/close");
    wait(0.3f);
    EXPECT_FALSE(sees("earned"));
}

TEST_F(VictoryCards, TheSuccessDialogueEndsOnlyWhenItsCardsAreClosedEvenIfThereAreNone) {
    build(false);
    DialogueSystem& dialogue = canvas().spawn(buildDialogue).get<DialogueSystem>();
    std::vector<std::string> finished;
    DialogueSystem::_OnFinishDailogue.add(dialogue, [&](std::string mode) { finished.push_back(mode); });
    CharacterDialog praise;
    praise.character.name = "Zarel";
    praise.position = "left";
    praise.animation = "talk";
    praise.comment = "Well done!";
    dialogue.m_dialogues.character_dialogs = {praise};
    step();
    dialogue._OpenDialogueSystem("sucess");

    waitForText("Well done!");
    press("finish");
    wait(2);
    // The dialogue is done, but its end is held back while the card panel is open, even though no
    // card was earned.
    EXPECT_TRUE(finished.empty());
    const Vec2 close = waitFor("earned/close").rect.centre();
    // The place is noted beforehand so that the second tap lands there whatever the first one did.
    // The end must still be told only once.
    tap(close);
    tap(close);
    wait(1);
    EXPECT_EQ(finished, std::vector<std::string>{"sucess"});
}

TEST_F(VictoryCards, ASlugNeverWritesToOneOfTheAppsOwnKeys) {
    settings().setString("auth_token", "secret");
    // A slug becomes the name of a setting. The first two match names the app uses itself and must
    // leave those as they were; the third is an ordinary card and is stored.
    open(false, {earned("auth_token", 1, 3), earned("conversion", 1, 3), earned("sharp_eye", 1, 3)});
    EXPECT_EQ(settings().getString("auth_token"), "secret");
    EXPECT_FALSE(settings().has("conversion"));
    EXPECT_EQ(settings().getString("sharp_eye"), "True");
}

TEST_F(VictoryCards, AnyNumberOfEarnedCardsCanBeScrolledTo) {
    // Nine cards are more than fit on the screen. Only the last has its own title and count, so
    // finding "2/3" proves that the end of the list was reached.
    std::vector many(8, earned("sky_pilot", 1, 3));
    many.push_back(earned("fish_friend", 2, 3));
    open(false, many);
    wait(1);
    for (int i = 0; i < 3; ++i)
        drag({270, 800}, {270, 200});
    wait(1);
    tap(waitForText("Title of fish_friend").rect.centre());
    wait(0.5f);
    EXPECT_EQ(textOf("popup/card/bar/count"), "2/3");
}

TEST_F(VictoryCards, TheCollectionOpensOnceAndStartsFromTheTopEachTime) {
    open(true);
    // Asks a second time while the first opening is still under way; the single sound below shows
    // that it had no effect.
    cards()._OpenOflineCards();
    wait(2.5f);
    EXPECT_EQ(fanfares(), 1);
    EXPECT_EQ(cards().collectionViews().size(), 16u);
    picture("card-collection");

    tap(waitForText("Tower Builder").rect.centre());
    wait(0.5f);
    picture("card-popup");
    // A card in the collection has no count to show, so it says in words whether it was earned.
    EXPECT_EQ(textOf("popup/card/bar/count"), "Not yet earned");
    EXPECT_TRUE(reads("smallest to largest"));
    press("popup/close");
    wait(0.3f);

    // Leaves the list scrolled down before closing. The title is seen again after reopening only
    // if the list went back to its top.
    for (int i = 0; i < 3; ++i)
        drag({270, 800}, {270, 200});
    press("explore");
    wait(0.3f);
    EXPECT_FALSE(sees("collection"));

    cards()._OpenVictoryCards();
    wait(0.5f);
    EXPECT_TRUE(sees("collection_title"));
}

TEST_F(VictoryCards, TheCollectionCallsEarnedOnlyTheCardsThatALevelHasShownAsEarned) {
    // 1 of 3 is enough to count as earned here. The other slug belongs to no card of the
    // collection and must not add one.
    open(false, {earned("sharp_eye", 1, 3), earned("no_such_card", 2, 2)});
    press("earned/close");
    wait(0.5f);
    // Another scene takes the place of the first, so what the collection knows must come from the
    // settings.
    scene().load("other");
    step();

    open(true);
    wait(2.5f);
    int earnedCards = 0;
    for (Object& card : cards().collectionViews()) {
        const bool isSharpEye = card.get<VictoryAvailableCard>().m_carddata.slug == "sharp_eye";
        EXPECT_EQ(card.child("bar/count").get<Text>().text(), isSharpEye ? "Earned" : "Not yet earned");
        EXPECT_EQ(card.child("bar/fill").get<Image>().fillAmount, isSharpEye ? 1 : 0);
        // Adds 1 for the one matching card, so the total also proves that the collection holds it
        // exactly once.
        earnedCards += isSharpEye;
    }
    EXPECT_EQ(earnedCards, 1);
    picture("card-collection-one-earned");

    tap(waitForText("Sharp Eye").rect.centre());
    wait(0.5f);
    EXPECT_EQ(textOf("popup/card/bar/count"), "Earned");
}

} // namespace
} // namespace tolvan
