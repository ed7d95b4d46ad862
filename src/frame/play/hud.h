#pragma once

#include "engine/ui/widgets.h"
#include "frame/play/announcer.h"
#include "frame/play/counters.h"
#include "frame/play/score_label.h"
#include "frame/play/time_bar.h"

/// The top of every game's screen, so that a child finds each thing in the same place:
///
///     pause    first slot     score      0 to 160 units below the top
///              second slot               160 to 235
///     mentor   question                  240 to 450
namespace tolvan::hud {

/// How much of the screen's top all three take.
inline constexpr float height = 460;

/// Between the pause button and the score: for hearts or the time bar.
Object& firstSlot(Object& hud, std::string name);
/// Across the screen: for the time bar or progress dots.
Object& secondSlot(Object& hud, std::string name);

ScoreLabel& addScore(Object& hud);
/// Makes an object the mentor's portrait, which talks while a voice plays.
void addMentor(Object& object);
/// A card for the typeset question, with the mentor beside it. The text's object is named "question".
Text& addQuestion(Object& hud);

} // namespace tolvan::hud
