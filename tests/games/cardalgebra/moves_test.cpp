/*
 * Tries the rules of the board a few gestures at a time: each test lays out an equation made for
 * one rule, drags or taps by pixel, and compares what the board then shows with the equation
 * expected. A deck move has two halves, the first copy and then the spots that wait for the
 * others, and its step counts only when `balance` has filled them. Cards are named by their place
 * at that moment, so the same name can mean another card after a term has gone. Undoing, pausing,
 * hints and the room on the board are tested through the same gestures.
 */
#include "games/cardalgebra/board_test.h"

namespace tolvan::cardalgebra {
namespace {

// Names the seat and not the card, so it still fits after a tap has turned the card over.
const std::string deck = "deck0/upper0";

TEST_F(CardAlgebra, ADivisorJoinsTheSingleAboveItAndEveryOtherTermWaits) {
    const std::vector owls(4, Term{{owl}});
    beginWith({question("linear", equation({{{box}}, {{fish}}}, owls), {frog})});
    // Under the second single, and within reach of the first.
    dropAt(deck, {-4.6f, 1.2f});
    EXPECT_EQ(board(), equation({{{box}}, {{fish}, {frog}}}, owls));
    // Of the six terms, the one that took the frog shows no blank, and the other five wait.
    EXPECT_TRUE(sees("left0/blank") && sees("right0/blank") && !sees("left1/blank"));
    EXPECT_TRUE(heard("cardalgebra/added"));
    picture("balancing");

    // Nothing else moves or turns meanwhile, and a term takes no second copy.
    down(pixelOf(*this, "right0/upper0"));
    step(8);
    EXPECT_TRUE(sees("ripple"));
    up(pixelAt({}));
    wait(0.5f);
    tapOn(deck);
    dropAt(deck, {-8, 2});
    // The first copy is down, yet the step counts only when the last of the five blanks is filled.
    EXPECT_EQ(textOf("steps"), "0/9");
    balance(*this, deck);
    EXPECT_EQ(board(), equation({{{box}, {frog}}, {{fish}, {frog}}}, std::vector(4, Term{{owl}, {frog}})));
    EXPECT_EQ(textOf("steps"), "1/9");
}

TEST_F(CardAlgebra, AnAddedCardLandsOnTheHinterAndItsCopyOnlyOnTheOtherSide) {
    FractionQuestions adding = question("fraction", equation({{{box}}, {{fish}}}, {{{owl}}}), {fish});
    adding.mode = "addition";
    beginWith({adding});
    // Turns the fish over, so it is the night fish that is added below.
    tapOn(deck);
    down(pixelOf(*this, deck));
    wait(0.3f);
    // The card is held over the owl, but in this mode it becomes a term of its own and does not
    // join the owl. The hinter has to show that new place while the card is still in the air.
    move(pixelOf(*this, "right0/upper0"));
    const Vec2 promised = waitFor("hinter").rect.centre();
    up(pixelOf(*this, "right0/upper0"));
    wait(0.5f);
    EXPECT_LT((pixelOf(*this, "right1/upper0") - promised).length(), 1);

    picture("adding");
    // Neither drop is taken. The first is on the side that already has its copy, and the second
    // misses the spot, though it shares its x with the drop at {-8, 2} that succeeds.
    dropAt(deck, {8, 2});
    dropAt(deck, {-8, -3});
    EXPECT_EQ(board(), equation({{{box}}, {{fish}}}, {{{owl}}, {{night(fish)}}}));
    dropAt(deck, {-8, 2});
    EXPECT_EQ(board().left.back(), Term{{night(fish)}});
    EXPECT_EQ(textOf("steps"), "1/9");
}

TEST_F(CardAlgebra, ARefusedCardFliesBackAndATappedOneDoesNotActLater) {
    const Equation start = equation({{{fish}, {box}}, {{box}}, {{owl}}, {{night(owl)}}}, {{{night(owl)}}});
    beginWith({question("linear", start, {frog})});
    const Vec2 seat = pixelOf(*this, "left0/lower0");
    // A card below the line does not pair with the same card in another term, so it must return to
    // the very seat it left.
    drag(seat, pixelOf(*this, "left1/upper0"), 0.4f);
    step(10);
    EXPECT_TRUE(sees("wrong") && heard("cardalgebra/snap_back"));
    picture("wrong");
    wait(0.5f);
    EXPECT_EQ(pixelOf(*this, "left0/lower0"), seat);

    // An owl and a night owl cancel, but not across the equals sign.
    dropOn("left2/upper0", "right0/upper0");
    tapOn("left2/upper0");
    // Starts where there is no card. Had the tap before it left the owl picked up, this drag would
    // carry it to the night owl and cancel both.
    drag(pixelAt({6, 0}), pixelOf(*this, "left3/upper0"), 0.4f);
    wait(0.5f);
    EXPECT_EQ(board(), start);

    // The same pair as the drag from nowhere aimed at, now carried properly. The two terms become
    // one, which holds a 1 until it is tapped away.
    drag(pixelOf(*this, "left2/upper0"), pixelOf(*this, "left3/upper0"), 0.4f);
    step(12);
    picture("right");
    EXPECT_EQ(board(), equation({{{fish}, {box}}, {{box}}, {{1}}}, {{{night(owl)}}}));
}

TEST_F(CardAlgebra, ALoneNegativeBoxIsNotSolved) {
    beginWith({question("linear", equation({{{1}}}, {{{night(box)}}, {{owl}}}), {box})});
    tapOn(deck);
    // Clears the left side, so the night box added next stands there alone.
    tapOn("left0/upper0");
    dropAt(deck, {-8, 0});
    balance(*this, deck);
    // Time enough for the question to end, if a negative box were wrongly taken for a solution.
    wait(2);
    EXPECT_EQ(board().left, std::vector{Term{{night(box)}}});
    EXPECT_FALSE(ended());
}

TEST_F(CardAlgebra, AQuickBackUndoesOneStepAndNothingWorksDuringTheRebuild) {
    const Equation start = equation({{{box}}, {{1}}, {{1}}}, {{{owl}}});
    beginWith({question("linear", start, {})});
    EXPECT_FALSE(sees("back"));
    // Noted in advance, because the tap on it comes in the middle of the rebuild.
    const Vec2 reset = find("reset")->rect.centre();
    tapOn("left1/upper0");
    // This would leave the box alone, but Back comes first.
    tap(pixelOf(*this, "left1/upper0"));
    tap(find("back")->rect.centre());
    tap(reset);
    wait(1.1f);
    tap(pixelOf(*this, "left1/upper0"));
    awaitTurn(*this);
    // Two steps less one. A Reset that got through would show both 1s and "0/9", and the tap made
    // during the rebuild would have left the box alone.
    EXPECT_EQ(board(), equation({{{box}}, {{1}}}, {{{owl}}}));
    EXPECT_EQ(textOf("steps"), "1/9");
    goBack();
    EXPECT_EQ(board(), start);
    EXPECT_FALSE(canPress("back") || ended());
}

TEST_F(CardAlgebra, ACrowdedSideAndALongDeckStayOnTheBoard) {
    const Equation crowd = equation(std::vector(30, Term{{fish}}), {{{box}}, {{owl}}});
    for (const char* setup : {"fraction", "linear"}) {
        beginWith({question(setup, crowd, std::vector(12, frog))});
        wait(0.5f);
        EXPECT_EQ(board(), crowd);
        // What is partly off the screen is seen narrower than it is high, or the other way round.
        for (const Seen& face : findAll("face"))
            EXPECT_NEAR(face.rect.width(), face.rect.height(), 0.5f) << face.path;
        // 30 fish, the box, the owl and 12 deck cards.
        EXPECT_EQ(findAll("face").size(), 44u);
    }
}

TEST_F(CardAlgebra, TheBlanksOfACrowdedRowStandClearOfEverything) {
    const auto crowd = [](int count, const Term& term) {
        std::vector<Term> left(count, term);
        left.insert(left.begin(), Term{{box}});
        return equation(left, {{{owl}}, {{fish, owl}, {frog}}});
    };
    // A multiplication that fits the row only without its blanks, one that does not fit it at all, and a
    // division of fractions.
    const std::pair<Equation, const char*> cases[] = {{crowd(9, {{fish}}), "left1/upper0"},
                                                      {crowd(30, {{fish}}), "left1/upper0"},
                                                      {crowd(6, {{fish}, {owl}}), "left1/lower0"}};
    for (const auto& [start, target] : cases) {
        SCOPED_TRACE(start.left.size());
        beginWith({question("linear", start, {frog})});
        dropOn(deck, target);
        const std::vector<Seen> blanks = awaitedSpots(*this);
        // One blank for each term but the one that took the card: 10 + 2 - 1 = 11 in the first
        // case, then 32 and 8.
        ASSERT_EQ(blanks.size(), start.left.size() + start.right.size() - 1);
        std::vector<Seen> others = findAll("face");
        for (const char* name : {"plus", "equals"})
            for (const Seen& each : findAll(name))
                others.push_back(each);
        // No blank may touch another blank, a card, a plus or an equals sign. The comparison of
        // addresses keeps a blank from being tested against itself.
        for (const Seen& blank : blanks) {
            for (const Seen& other : blanks)
                EXPECT_TRUE(&other == &blank || blank.rect.intersection(other.rect).empty())
                    << blank.path << " " << other.path;
            for (const Seen& other : others)
                EXPECT_TRUE(blank.rect.intersection(other.rect).empty()) << blank.path << " " << other.path;
        }
        picture(format("crowded-blanks-{}", start.left.size()));
        balance(*this, deck);
        EXPECT_EQ(textOf("steps"), "1/9");
    }
}

TEST_F(CardAlgebra, ScatteredTermsMakeRoomAsTheyGrow) {
    beginWith({question("fraction", equation({{{box}, {owl}}, {{fish}}, {{owl}}}, {{{fish, owl}}, {{frog}}}),
                        {frog})});
    dropOn(deck, "left0/upper0");
    balance(*this, deck);
    dropOn(deck, "left0/lower0");
    balance(*this, deck);
    picture("grown");
    // From here on they only fit by shrinking.
    for (int i = 0; i < 2; ++i) {
        dropOn(deck, "left0/upper0");
        balance(*this, deck);
    }
    picture("shrunk");
    const std::vector<Seen> faces = findAll("face");
    // Seven cards at the start and one in the deck, then four deck moves that each give a copy to
    // all five terms: 7 + 1 + 4 * 5 = 28.
    EXPECT_EQ(faces.size(), 28u);
    for (const Seen& a : faces)
        for (const Seen& b : faces)
            EXPECT_TRUE(a.path == b.path || a.rect.intersection(b.rect).empty()) << a.path << " " << b.path;
}

TEST_F(CardAlgebra, EveryScatteredSingleHasRoomForADivisor) {
    const std::vector fishes(4, Term{{fish}});
    beginWith({question("fraction", equation(fishes, fishes), {frog})});
    for (TermPlace place : board().places()) {
        const Rect card = find(nameOf({place}) + "/face")->rect;
        // One card height below the centre, which is also where the bot drops a first divisor. The
        // reset that follows comes with the other terms still waiting, so every place is tried on
        // a fresh board.
        dragCard(*this, deck, card.centre() + Vec2{0, card.height()});
        ASSERT_EQ(board().term(place), (Term{{fish}, {frog}})) << nameOf({place});
        press("reset");
        step(2);
        awaitTurn(*this);
    }
}

TEST_F(CardAlgebra, ADeckCardAtTheEndOfALongRowJoinsIt) {
    beginWith({question("linear", equation({{{owl}}}, {{{fish, box}}}), {frog})});
    const Vec2 last = pixelOf(*this, "right0/upper1");
    // One card's spacing past the last card: with the two at x 100 and 160 the drop is at 220.
    // Only the right side is compared, because the left still waits for its copy.
    dragCard(*this, deck, last + (last - pixelOf(*this, "right0/upper0")) - Vec2{0, 5});
    EXPECT_EQ(board().right, (std::vector{Term{{fish, box, frog}}}));
}

TEST_F(CardAlgebra, ThePausePanelShieldsTheCardsAndHoldsTheLid) {
    const Equation start = equation({{{box}}, {{fish}}, {{owl}}, {{1}}}, {{{owl}}});
    beginWith({question("linear", start, {})});
    press("pause");
    wait(0.5f);
    picture("pause");
    tapOn("left3/upper0");
    press("resume");
    wait(0.5f);
    EXPECT_EQ(textOf("steps"), "0/9");
    // The same tap as under the panel, so the place was right and it was the panel that stopped
    // it.
    tapOn("left3/upper0");
    EXPECT_EQ(textOf("steps"), "1/9");

    // A back-step rebuilds under the lid, which opens only once the child is back.
    press("back");
    press("pause");
    wait(3);
    const std::optional<Seen> lid = find("lid/upper/wood");
    ASSERT_TRUE(lid);
    // The lower edge of the upper half still reaches the middle of the screen, give or take a
    // pixel, so the lid is shut.
    EXPECT_GE(lid->rect.max.y, screen().size.y / 2 - 1);
    press("resume");
    awaitTurn(*this);
    EXPECT_EQ(board(), start);
}

TEST_F(CardAlgebra, AFractionHintLeadsTheWayAndAllowsNoWayBack) {
    FractionQuestions hinted = question("fraction", equation({{{frog, box}}}, {{{fish}}, {{owl}}}), {frog});
    hinted.hints = {{"drop_deck_card_lower_fraction"}};
    beginWith({hinted});
    dropOn(deck, "right0/upper0");
    EXPECT_EQ(board(), hinted.equation());
    EXPECT_TRUE(sees("LowerFrac_1"));

    // The drop is on an upper card, yet the frog ends up below the line. The first hint then gives
    // way to the two that stay until the board is balanced.
    dropOn(deck, "left0/upper0");
    EXPECT_EQ(board().left, (std::vector{Term{{frog, box}, {frog}}}));
    EXPECT_TRUE(!sees("LowerFrac_1") && sees("LowerFrac_2") && sees("LowerFrac_3"));
    picture("hint-balancing");
    balance(*this, deck);
    // A step has been made, which elsewhere lets the child go back, but not in a hinted question.
    EXPECT_FALSE(sees("LowerFrac_2") || sees("LowerFrac_3") || canPress("back"));
}

TEST_F(CardAlgebra, TheHandsThatCarryADeckCardGoOnlyWhenTheirSideGetsOne) {
    FractionQuestions hinted = question(
        "fraction", equation({{{box}}, {{owl}}, {{night(owl)}}, {{fish}}}, {{{frog}}, {{1}}}), {night(fish)});
    hinted.mode = "addition";
    hinted.hints = {{"add_deck_card"}};
    beginWith({hinted});
    EXPECT_TRUE(sees("AddCard_1") && sees("AddCard_2"));
    // Other moves on either side teach nothing of the deck.
    dropOn("left1/upper0", "left2/upper0");
    tapOn("left2/upper0");
    tapOn("right1/upper0");
    EXPECT_EQ(board(), equation({{{box}}, {{fish}}}, {{{frog}}}));
    EXPECT_TRUE(sees("AddCard_1") && sees("AddCard_2"));

    // The point where the bot drops a card to add it. Only the left side has its copy now, so only
    // the first pair of hands goes.
    dropAt(deck, {-12.5f, -1.6f});
    EXPECT_TRUE(!sees("AddCard_1") && sees("AddCard_2"));
    balance(*this, deck);
    // The night fish stands beside the fish and does not cancel it by itself.
    EXPECT_EQ(board(), equation({{{box}}, {{fish}}, {{night(fish)}}}, {{{frog}}, {{night(fish)}}}));
    EXPECT_FALSE(sees("AddCard_1") || sees("AddCard_2"));
}

TEST_F(CardAlgebra, HintsSurviveBoardsThatTheyWereNotWrittenFor) {
    std::vector<FractionQuestions> questions;
    // The board has no deck and no negative card for these hints to point at, and one type does
    // not exist. Each question must still be solved with its one tap.
    for (const char* type : {"drop_on_negative", "no_such_hint", "divide_card", "add_deck_card"}) {
        questions.push_back(question("fraction", equation({{{box}}, {{1}}}, {{{owl}}}), {}));
        questions.back().hints = {{type}};
    }
    beginWith(questions);
    botFor("zididubox")(*this, server.levelDetails(201)["game_level_detail"]);
    EXPECT_EQ(expectWin()["sections"].size(), 4u);
}

} // namespace
} // namespace tolvan::cardalgebra
