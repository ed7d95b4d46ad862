#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// What a collider has touched.
struct Contact {
    /// The other collider's object. Empty when its destruction is what ends the contact.
    Ref<Object> other;
    std::string name;
    std::string tag;
    /// In world units.
    Vec2 point;
};

/// What colliders and bodies share: events that are raised after each physics step, for any two colliders
/// that touch, however they got there. Listeners may change anything. A body raises those of all its
/// colliders.
///
/// A touch also ends when one of the two is disabled, deactivated, scaled to nothing or destroyed; one
/// that was disabled or deactivated is not told.
class ContactSource : public Component {
public:
    /// Between two solid colliders.
    Event<const Contact&> onContactBegin;
    Event<const Contact&> onContactStay;
    Event<const Contact&> onContactEnd;
    /// When at least one of the two is a trigger.
    Event<const Contact&> onTriggerBegin;
    Event<const Contact&> onTriggerStay;
    Event<const Contact&> onTriggerEnd;

    /// Differs for each activation of each component, and rises with time; 0 while it is not live.
    long stint() const { return stint_; }

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    long stint_ = 0;
};

} // namespace tolvan
