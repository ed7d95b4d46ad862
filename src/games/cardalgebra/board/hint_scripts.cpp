/*
 * Holds the hint scripts as one constant table and looks them up by type. HintPositions keeps
 * pointers to the script and its stages while the hint runs, which works because the table lives
 * as long as the program and does not change.
 */
#include "games/cardalgebra/board/hint_scripts.h"

#include <algorithm>

namespace tolvan::cardalgebra {
namespace {

using enum Gesture;
using enum Side;

// One term on the left and two on the right, shared by the hints about multiplying and dividing.
const POSITIONS oneAndTwo{{{-7, 2.6f}}, {{4.2f, 2.6f}, {9.8f, 2.6f}}};

// A stage that is left out is skipped, and a script with neither balancing nor closing stays in
// its opening. Cue terms count from 0 within their side. A Carry offset is a board point when no
// term is given, else it is measured from the term: {0, -1.8f} is where nextCardOffset lays a
// first lower card. Scripts with a forcedRow must open on the left, because until the opening is
// over CardDrop refuses drops elsewhere.
const HintScript m_hintPositions[] = {
    {.m_Type = "tap_zero",
     .positions = {{{-10.5f, 4.5f}, {-3.8f, 4.5f}, {-7.2f, 0.8f}}, {{7, 2.6f}}},
     .opening = {"The green whirls are zeros. Tap them away!",
                 {{"Tapit_1", Tap, Left, 1}, {"Tapit_2", Tap, Left, 0}}}},
    {.m_Type = "drop_on_negative",
     .positions = {{{-7, 2.6f}}, {{7.2f, 1.8f}, {3.3f, -0.3f}, {3.3f, 3.9f}, {11.1f, -0.3f}, {11.1f, 3.9f}}},
     .opening = {"Drag each day card onto its night card to make zero.",
                 {{"ZareNag_1", Slide, Right, 2}, {"ZareNag_2", Point, Right, 4}}}},
    {.m_Type = "remove_useless",
     .positions = {{{-7.2f, 4.8f}, {-10.2f, 0.8f}, {-4.2f, 0.8f}},
                   {{7.2f, 4.8f}, {4.2f, 0.8f}, {10.2f, 0.8f}}},
     .opening = {"For three stars, tidy the other side before you free the box."}},
    {.m_Type = "add_deck_card",
     .opening = {"Drag the card from the deck onto one side.",
                 {{"AddCard_1", Carry, Left, std::nullopt, {-4, 0}},
                  {"AddCard_2", Carry, Right, std::nullopt, {4, 0}}}},
     .balancing = HintStage{"Keep it fair: give the other side the same card."},
     .closing = HintStage{""},
     .showsHinter = true},
    {.m_Type = "tap_deck_card", .opening = {"Tap a card in the deck to turn it into its opposite."}},
    {.m_Type = "multiply_one",
     .positions = oneAndTwo,
     .opening = {"One times a card is just that card. Tap the one!", {{"MultiplyCard", Tap, Left, 0}}},
     .closing = HintStage{""}},
    {.m_Type = "divide_card",
     .positions = oneAndTwo,
     .opening = {"Drag the lower card onto its twin above the line.", {{"DevideCard", Divide, Left, 0}}},
     .closing = HintStage{"A card over itself makes one. Now tap the one!"}},
    {.m_Type = "drop_deck_card_lower_fraction",
     .positions = oneAndTwo,
     .opening = {"To divide, drag the deck card under the group on the left.",
                 {{"LowerFrac_1", Carry, Left, 0, {0, -1.8f}}}},
     .balancing = HintStage{"Now put it under every other group too.",
                            {{"LowerFrac_2", Point, Right, 0}, {"LowerFrac_3", Point, Right, 1}}},
     .closing = HintStage{"Drag the lower card onto its twin, then tap the one."},
     .forcedRow = Row::Lower},
    {.m_Type = "drop_deck_card_upper_fraction",
     .positions = oneAndTwo,
     .opening = {"To multiply, drag the deck card above the line on the left.",
                 {{"UpperFrac_1", Carry, Left, 0, {2, 1.1f}}}},
     .balancing = HintStage{"Now put it beside every other group too.",
                            {{"UpperFrac_2", Point, Right, 0}, {"UpperFrac_3", Point, Right, 1}}},
     .closing = HintStage{"Drag the lower card onto its twin, then tap the one."},
     .forcedRow = Row::Upper},
};

} // namespace

// The type must match exactly, including case. Null means no hint, and HintPositions then shows no
// text or markers.
const HintScript* _GetHintObjectPositions(std::string_view type) {
    const auto found = std::ranges::find(m_hintPositions, type, &HintScript::m_Type);
    return found == std::end(m_hintPositions) ? nullptr : found;
}

} // namespace tolvan::cardalgebra
