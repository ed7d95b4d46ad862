/*
 * Plays the card board through a Player, as a child would, and works out a whole plan before it
 * touches anything. `solve` takes from `planFor` a list of moves found by a search over copies of
 * the Puzzle, then replays them as taps and drags. A plan holds places and not pixels, so each
 * name becomes a position only when its move is made, after the earlier moves have shifted the
 * cards. The remaining functions read the screen back, down to the whole equation, from the paths
 * and sprites of what is in view.
 */
#include "games/cardalgebra/bot.h"

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "games/cardalgebra/algebra/catalogue.h"
#include "games/cardalgebra/algebra/puzzle.h"

namespace tolvan::cardalgebra {
namespace {

// A Tap fills `card` alone, a Pair adds `target`, and a Deck move fills `deckCard` and `row`. The
// places hold for the equation as it stands when the move's turn comes, so a plan must be played
// from its start and in order.
struct Move {
    enum class Kind { Tap, Pair, Deck } kind;
    CardPlace card{};
    CardPlace target{};
    int deckCard = 0;
    /// None to add the deck card.
    std::optional<Row> row{};
};
using Plan = std::vector<Move>;

std::vector<CardPlace> cardsOf(const Equation& equation, Side side) {
    std::vector<CardPlace> cards;
    for (TermPlace term : equation.places())
        for (Row row : bothRows)
            for (int i = 0; term.side == side && i < std::ssize(equation.term(term)[row]); ++i)
                cards.push_back({term, row, i});
    return cards;
}

// Makes the first move that the puzzle accepts and returns it, or nothing when the side is done.
// The puzzle changes with that move, which makes the list of places stale, so the function returns
// at once and `search` calls it again for the next one.
std::optional<Move> simplify(Puzzle& puzzle, Side side) {
    const std::vector<CardPlace> cards = cardsOf(puzzle.equation(), side);
    for (CardPlace card : cards) {
        if (puzzle.removeZero(card) || puzzle.removeOne(card))
            return Move{Move::Kind::Tap, card};
        for (CardPlace target : cards)
            if (puzzle.cancel(card.term, target.term) || puzzle.divide(card, target))
                return Move{Move::Kind::Pair, card, target};
    }
    return std::nullopt;
}

Puzzle afterDeckMove(Puzzle puzzle, const Move& move) {
    if (move.row)
        for (TermPlace term : puzzle.equation().places())
            puzzle.join(move.deckCard, term, *move.row);
    else
        for (Side side : bothSides)
            puzzle.add(move.deckCard, side);
    return puzzle;
}

/// Simplifies all that it can, the `first` side first, and then tries each deck move in turn.
std::optional<Plan> search(Puzzle puzzle, const FractionQuestions& question, Side first, int deckMoves,
                           Plan plan) {
    for (Side side : {first, otherSide(first)}) {
        while (const std::optional<Move> move = simplify(puzzle, side)) {
            plan.push_back(*move);
            // A solved equation ends the branch either way. With useless terms on the other side,
            // or more steps than the question grants, no further simplifying is tried.
            if (const std::optional<Side> solved = solvedSide(puzzle.equation())) {
                const bool tidy = uselessTerms(puzzle.equation()[otherSide(*solved)]).empty();
                return tidy && puzzle.steps() <= question.steps ? std::optional(plan) : std::nullopt;
            }
        }
    }
    if (deckMoves == 0)
        return std::nullopt;
    // Each dealt card is tried as it is and turned over, to add and, in mode "fraction", also to
    // join either row. Three dealt cards then give 18 branches, and two deck moves up to 324.
    for (int dealt : question.sections.bottom.items)
        for (int id : {dealt, catalogue().at(dealt).opposite()})
            for (std::optional<Row> row : {std::optional<Row>(), {Row::Upper}, {Row::Lower}}) {
                if (row && question.mode != "fraction")
                    continue;
                Plan longer = plan;
                longer.push_back({.kind = Move::Kind::Deck, .deckCard = id, .row = row});
                if (auto found =
                        search(afterDeckMove(puzzle, longer.back()), question, first, deckMoves - 1, longer))
                    return found;
            }
    return std::nullopt;
}

// Allows no deck move at first, then one, then two, so a cheaper plan is found before the search
// widens. Nothing is returned after `fail`, so it must not come back.
Plan planFor(const FractionQuestions& question) {
    const Puzzle start(question.equation(), question.layout() == Setup::Equation);
    for (int deckMoves = 0; deckMoves <= 2; ++deckMoves)
        for (Side first : bothSides)
            if (const std::optional<Plan> plan = search(start, question, first, deckMoves, {}))
                return *plan;
    fail(format("question {} cannot be solved for three stars", question.id));
}

/// Finds a card in the deck, turning it over if need be.
std::string fetch(Player& player, int id) {
    for (int i = 0;; ++i) {
        const std::string name = format("deck{}/upper0", i);
        const int shown = identityOf(player.find(name + "/face").value());
        if (shown == catalogue().at(id).opposite())
            tapCard(player, name);
        if (shown == id || shown == catalogue().at(id).opposite())
            return name;
    }
}

/// Where the first copy of a deck card goes to add, to multiply or to divide.
Vec2 firstDrop(const Player& player, std::optional<Row> row) {
    if (!row)
        return pixelAt({-12.5f, -1.6f});
    if (*row == Row::Upper)
        return pixelOf(player, "left0/upper0");
    if (player.sees("left0/lower0/face"))
        return pixelOf(player, "left0/lower0");
    // Nothing is below the line yet, so the drop goes one card height under the upper card: 70
    // pixels high and centred at y 300, it gives y 370.
    const Rect above = player.find("left0/upper0/face").value().rect;
    return above.centre() + Vec2{0, above.height()};
}

void win(LevelPlayer& player, const Json& level) {
    const auto content = fromJson<ZididuBoxModel>(level["question_input"]);
    // Runs until the level ends and not through all the questions, since a level can end before
    // its last one. The "solved" count must reach `i` first, or the plan would be played on the
    // board of the question before.
    for (int i = 0; !player.ended(); ++i) {
        player.waitUntil([&] { return player.textOf("solved") == std::to_string(i); }, "the next question");
        solve(player, content.questions.at(i));
    }
}

const BotEntry entry("zididubox", win);

} // namespace

int identityOf(const Seen& face) {
    const std::string name = split(face.sprite, '/').back();
    return name == "Green" ? card::hole : parseInt(name).value();
}

std::string nameOf(CardPlace place) {
    return format("{}{}/{}{}", place.term.side == Side::Left ? "left" : "right", place.term.index,
                  place.row == Row::Upper ? "upper" : "lower", place.index);
}

Equation equationOnScreen(const Player& player) {
    Equation equation;
    for (const Seen& face : player.findAll("face")) {
        const std::vector<std::string> path = split(face.path, '/');
        const std::string& term = path.at(path.size() - 3);
        const std::string& seat = path.at(path.size() - 2);
        if (!term.starts_with("left") && !term.starts_with("right"))
            continue;
        // Grows the list to fit the number in the name, so faces may come in any order:
        // "left2/lower1" seen first makes three terms on the left and two seats in the lower row.
        const auto slot = [](auto& list, const std::string& name) -> auto& {
            const std::size_t index = std::stoul(name.substr(name.find_first_of("0123456789")));
            list.resize(std::max(list.size(), index + 1));
            return list[index];
        };
        Term& cards = slot(term.starts_with("left") ? equation.left : equation.right, term);
        slot(seat.starts_with("upper") ? cards.upper : cards.lower, seat) = identityOf(face);
    }
    return equation;
}

Vec2 pixelOf(const Player& player, const std::string& card) {
    const std::optional<Seen> face = player.find(card + "/face");
    if (!face)
        fail(format("there is no card {}", card));
    return face->rect.centre();
}

Vec2 pixelAt(Vec2 world) {
    return scene().camera().toPixel(world);
}

std::vector<Seen> awaitedSpots(const Player& player) {
    return player.findAll(player.sees("space") ? "space" : "blank");
}

void awaitTurn(Player& player) {
    player.waitUntil([&] { return player.canPress("reset"); }, "the board to take presses");
}

void tapCard(Player& player, const std::string& card) {
    player.tap(pixelOf(player, card));
    player.wait(0.45f);
}

void dragCard(Player& player, const std::string& card, Vec2 to) {
    player.drag(pixelOf(player, card), to, 0.4f);
    player.wait(0.45f);
}

// Counts the spots once but looks them up again before each drag, since a filled spot no longer
// waits. The count also bounds the loop should a drop be refused.
void balance(Player& player, const std::string& deckCard) {
    for (std::size_t left = awaitedSpots(player).size(); left > 0; --left)
        dragCard(player, deckCard, awaitedSpots(player).at(0).rect.centre());
}

void solve(Player& player, const FractionQuestions& question) {
    awaitTurn(player);
    // The plan starts from the question as it was laid out, so no move may have been made on the
    // board before.
    for (const Move& move : planFor(question)) {
        if (move.kind == Move::Kind::Tap) {
            tapCard(player, nameOf(move.card));
        } else if (move.kind == Move::Kind::Pair) {
            dragCard(player, nameOf(move.card), pixelOf(player, nameOf(move.target)));
        } else {
            const std::string card = fetch(player, move.deckCard);
            dragCard(player, card, firstDrop(player, move.row));
            balance(player, card);
        }
    }
}

} // namespace tolvan::cardalgebra
