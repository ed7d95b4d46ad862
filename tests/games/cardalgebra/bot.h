#pragma once

#include "games/bots.h"
#include "games/cardalgebra/algebra/content.h"

/// What a child can see of the card board and do to it. Points are window pixels, and a card is named by
/// its term and its seat: "left0/upper1", "deck0/upper0".
namespace tolvan::cardalgebra {

int identityOf(const Seen& face);
std::string nameOf(CardPlace place);
Equation equationOnScreen(const Player& player);
Vec2 pixelOf(const Player& player, const std::string& card);
Vec2 pixelAt(Vec2 world);
/// The blanks, or the space, that wait for a deck card.
std::vector<Seen> awaitedSpots(const Player& player);

/// Waits until the board takes presses.
void awaitTurn(Player& player);
// Each of these also waits for the pause in input that follows it.
void tapCard(Player& player, const std::string& card);
void dragCard(Player& player, const std::string& card, Vec2 to);
/// Carries the deck card to every spot that waits for it.
void balance(Player& player, const std::string& deckCard);

/// Solves the question on the board for three stars.
void solve(Player& player, const FractionQuestions& question);

} // namespace tolvan::cardalgebra
