/*
 * Finds all touching pairs after a step, compares them with those remembered from the step before
 * and raises begin, stay and end events. The new pairs are complete before the first listener
 * runs, so listeners cannot disturb the search. Stints identify the pairs and reveal a collider
 * that left in the meantime.
 */
#include "engine/physics/touches.h"

#include "engine/physics/rigidbody.h"

namespace tolvan {
namespace {

/// Box2D brings bodies to rest up to this far apart.
constexpr float restingGap = 0.021f;

struct Candidate {
    Collider& collider;
    const Rigidbody2D* body;
    Shape shape;

    bool dynamic() const { return body && body->kind() == Rigidbody2D::Dynamic; }
};

} // namespace

void Touches::report(std::span<Collider* const> colliders) {
    const auto now = find(colliders);
    const auto before = std::exchange(begun_, {});
    // Ends come before the begins and stays of the same step.
    for (const auto& [key, touch] : before)
        if (!now.contains(key))
            raise(touch, Phase::End);
    for (const auto& [key, touch] : now) {
        // An earlier listener may just have taken one of the two away.
        const bool present = touch.sides[0].present() && touch.sides[1].present();
        const bool known = before.contains(key);
        // A known touch is kept even if a side has just left, so that the next step finds it
        // missing and tells the other side of its end. A new one is dropped, as nobody heard it
        // begin.
        if (present || known)
            begun_.emplace(key, touch);
        if (present)
            raise(touch, known ? Phase::Stay : Phase::Begin);
    }
}

std::map<Touches::Key, Touches::Touch> Touches::find(std::span<Collider* const> colliders) {
    std::vector<Candidate> candidates;
    for (Collider* collider : colliders)
        if (const Shape shape = collider->worldShape(); shape.sound())
            candidates.push_back({*collider, collider->body(), shape});

    const auto side = [](Collider& collider, Vec2 point) {
        // Name and tag are copied, so an end can still report them once the object is gone.
        Object& object = collider.object();
        return Side{collider, collider.stint(), {object, object.name, object.tag, point}};
    };
    std::map<Key, Touch> found;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& a = candidates[i];
        for (const Candidate& b : std::span(candidates).subspan(i + 1)) {
            // Parts of one body or one object do not touch each other.
            if ((a.body && a.body == b.body) || &a.collider.object() == &b.collider.object())
                continue;
            const bool trigger = a.collider.isTrigger || b.collider.isTrigger;
            // Solid pairs with a dynamic body get the margin, or things at rest on each other
            // would seem apart.
            const float margin = !trigger && (a.dynamic() || b.dynamic()) ? restingGap : 0;
            // The trigger flag is part of the key: a collider that becomes a trigger ends its
            // contact and begins a trigger touch. Earlier activation comes first, so a pair has
            // the same key in each step.
            if (const auto point = touchPoint(a.shape, b.shape, margin))
                found.emplace(Key{a.collider.stint(), b.collider.stint(), trigger},
                              Touch{{side(a.collider, *point), side(b.collider, *point)}, trigger});
        }
    }
    return found;
}

void Touches::raise(const Touch& touch, Phase phase) {
    const auto event = [&](ContactSource& source) -> Event<const Contact&>& {
        switch (phase) {
        case Phase::Begin: return touch.trigger ? source.onTriggerBegin : source.onContactBegin;
        case Phase::Stay: return touch.trigger ? source.onTriggerStay : source.onContactStay;
        default: return touch.trigger ? source.onTriggerEnd : source.onContactEnd;
        }
    };
    for (const int index : {0, 1}) {
        const Side& side = touch.sides[index];
        const Contact& contact = touch.sides[1 - index].contact;
        // Asked anew for each side, because the first side's listeners may have removed the
        // second.
        if (!side.present())
            continue;
        event(*side.collider).raise(contact);
        if (Rigidbody2D* body = side.collider->body())
            event(*body).raise(contact);
    }
}

} // namespace tolvan
