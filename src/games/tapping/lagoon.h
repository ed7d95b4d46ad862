#pragma once

#include "engine/ui/widgets.h"

/// The look of the water and of what lives in it.
namespace tolvan::tapping {

class Stillness;

/// Fills an object with water under a moving surface, down to a sea bed with swaying weed.
void dressAsLagoon(Object& water);
/// Small fish in the distance, which swim while a section is in play.
void addDistantFish(Object& water, const Stillness& stillness);
/// A shoal of small fish round the object's pivot, facing right.
void dressAsSchool(Object& school);
/// One of the fish that bubbles set free, facing right. The kinds repeat.
void dressAsFish(Object& fish, int kind);
inline constexpr int kindsOfFish = 3;

/// Fine bubbles that drift up through the object for as long as it is shown.
void addDriftingDroplets(Object& object);
/// A rush of bubbles up through the object, each time it is shown.
void addRushOfDroplets(Object& object);
/// The template of the splash that a right tap makes.
Object& buildSplash(Object& parent);

/// An open shell with a question in it, which is returned, and a pearl that asks to be tapped.
Text& dressAsClam(Object& clam, std::string question);
/// The answer on a bubble. Its pale rim keeps it readable once the bubble has popped.
Text& addAnswer(Object& bubble, std::string answer);

} // namespace tolvan::tapping
