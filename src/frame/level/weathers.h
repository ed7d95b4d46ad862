#pragma once

#include "engine/scene/object.h"

/// How each weather looks. Each dresses an object that fills the screen, whatever its shape.
namespace tolvan::weather {

void rain(Object& sky);
void lightning(Object& sky);
void mist(Object& sky);
void snow(Object& sky);
void leaves(Object& sky);
void fire(Object& sky);

} // namespace tolvan::weather
