#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// The mentor and the pupil as jointed figures in their usual clothes, standing on the returned object's
/// position and facing right. It carries a `CharacterViewer` and a `CharacterAnimation`. At scale 1 Zarel
/// is about 760 units tall with his hat and Quarn 560.
Object& buildZarel(Object& parent);
Object& buildQuarn(Object& parent);

/// Turns a figure about the vertical axis.
void faceLeft(Object& figure);
void faceRight(Object& figure);

} // namespace tolvan
