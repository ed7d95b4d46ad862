#pragma once

#include "engine/scene/object.h"
#include "frame/report/get_victory_card.h"

/// The cards as they are drawn. Each is built inactive, to be given its card and then activated.
namespace tolvan::card_face {

/// A whole card with a `VictoryCardDetailsHolder`.
Object& earned(Object& parent);
/// A small card, without the description, with a `VictoryAvailableCard`.
Object& collected(Object& parent, const GetVictoryCard& pictures);
/// A whole card that cannot be pressed and has both views, disabled.
Object& enlarged(Object& parent, const GetVictoryCard& pictures);

} // namespace tolvan::card_face
