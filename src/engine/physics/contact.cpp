/*
 * Gives a component a new stint at each activation and clears it afterwards.
 */
#include "engine/physics/contact.h"

#include "engine/physics/physics.h"

namespace tolvan {

void ContactSource::onActivate() {
    stint_ = physics().nextStint();
}

void ContactSource::onDeactivate() {
    stint_ = 0;
}

} // namespace tolvan
