/*
 * Moves rigid bodies with a Box2D world in which a Twin stands for a rigid body, or for a solid
 * collider without one. A step first completes the motion of the step before, brings the twins in
 * line with the objects, hands over velocities and forces, runs Box2D and reads the results back.
 * The objects do not jump to the result: each twin remembers its motion, and `show` adds it in
 * shares. Twins are found by their owner's stint, so an owner that is activated again gets a new
 * one.
 */
#include "engine/physics/dynamics.h"

#include "engine/scene/time.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace tolvan {
namespace {

/// Differences below these come from rounding, and are not worth disturbing Box2D for.
constexpr float samePlace = 5e-4f;
constexpr float sameDegrees = 0.02f;

// Anything out of reach becomes zero, so that no infinity or NaN gets into Box2D.
b2Vec2 toBox2d(Vec2 v) {
    return withinReach(v) ? b2Vec2{v.x, v.y} : b2Vec2{0, 0};
}

Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// Box2D aborts on numbers that make no sense.
float bounded(float value, float least, float most) {
    // Clamping alone would let NaN through, so it counts as 0 first; a mass of NaN ends up as
    // 1e-4.
    return std::clamp(std::isnan(value) ? 0 : value, least, most);
}

bool sameTurn(float degrees, float otherDegrees) {
    // The remainder lies between -180 and 180, so 359.99 and 0 differ by 0.01 and count as the
    // same turn.
    return std::abs(std::remainder(degrees - otherDegrees, 360.f)) < sameDegrees;
}

/// A solid collider, measured from its body.
struct Solid {
    Shape shape;
    float friction;
    float bounciness;

    bool operator==(const Solid& other) const {
        return (shape.centre - other.shape.centre).length() < samePlace &&
               (shape.halfSize - other.shape.halfSize).length() < samePlace &&
               sameTurn(shape.degrees, other.shape.degrees) && shape.round == other.shape.round &&
               friction == other.friction && bounciness == other.bounciness;
    }
};

/// The Box2D body that stands for a rigid body, or for a collider that has none.
class Twin {
public:
    Twin(b2World& world, ContactSource& owner) : owner_(owner), stint_(owner.stint()) {
        b2BodyDef definition;
        // A body that never sleeps takes part in every step, also after its support was moved by
        // hand.
        definition.allowSleep = false;
        body_.reset(world.CreateBody(&definition));
    }

    /// False once the owner has left, or has gone where Box2D cannot follow.
    bool current() const {
        // The stint tells a new activation of the same component from the one this twin was made
        // for.
        if (!owner_ || owner_->stint() != stint_)
            return false;
        const Matrix world = owner_->object().worldMatrix();
        return withinReach(world.origin.xy()) && std::isfinite(degreesOf(world));
    }

    void followObject() {
        const Matrix world = owner_->object().worldMatrix();
        place_ = world.origin.xy();
        degrees_ = degreesOf(world);
        // Compares with Box2D's own pose rather than the last place seen, so that many tiny moves
        // add up until they are passed on.
        if ((place_ - fromBox2d(body_->GetPosition())).length() > samePlace ||
            !sameTurn(degrees_, body_->GetAngle() * 180 / pi))
            body_->SetTransform(toBox2d(place_), radians(degrees_));
        wanted_.clear();
    }

    void include(const Collider& collider) {
        Shape shape = collider.worldShape();
        if (!shape.sound())
            return;
        // Turns the offset back into the body's own axes: with the body at (2, 0) turned by 90
        // degrees, a collider at (2, 1) gets the centre (1, 0). This needs the place and degrees
        // that `followObject` has just read.
        shape.centre = fromBox2d(b2MulT(b2Rot(radians(degrees_)), toBox2d(shape.centre - place_)));
        shape.degrees -= degrees_;
        wanted_.push_back({shape, bounded(collider.friction, 0, 100), bounded(collider.bounciness, 0, 1)});
    }

    void updateFixtures() {
        // New fixtures lose Box2D's contacts and the impulses stored in them, so they are made
        // only for a real difference. `solids_` stays as it was when the fixtures were built,
        // which lets slow growth add up to one.
        if (wanted_ == solids_)
            return;
        solids_ = wanted_;
        while (body_->GetFixtureList())
            body_->DestroyFixture(body_->GetFixtureList());
        for (const Solid& solid : solids_)
            addFixture(solid);
    }

    // The order matters: changing the type or the fixed rotation makes Box2D reset the mass, so
    // `weigh` follows them, and setting the mass can alter the velocity, so the velocities come
    // after that. The solids must be up to date, as the mass is spread over them.
    void prepare(const Rigidbody2D& rigid, Vec2 force) {
        // A frozen body becomes kinematic with no velocity, so others still collide with it but
        // cannot push it.
        const bool dynamic = rigid.kind() == Rigidbody2D::Dynamic && !rigid.freezePosition;
        body_->SetType(dynamic ? b2_dynamicBody : b2_kinematicBody);
        body_->SetFixedRotation(rigid.freezeRotation);
        weigh(bounded(rigid.mass, 1e-4f, 1e6f));
        body_->SetGravityScale(bounded(rigid.gravityScale, -1e3f, 1e3f));
        body_->SetLinearDamping(bounded(rigid.drag, 0, 1e6f));
        body_->SetAngularDamping(bounded(rigid.angularDrag, 0, 1e6f));
        body_->SetLinearVelocity(toBox2d(rigid.freezePosition ? Vec2{} : rigid.velocity));
        const bool turns = !rigid.freezePosition && !rigid.freezeRotation;
        body_->SetAngularVelocity(turns ? radians(bounded(rigid.angularVelocity, -1e5f, 1e5f)) : 0);
        body_->ApplyForceToCenter(toBox2d(force), true);
        before_ = pose();
    }

    void finish(Rigidbody2D& rigid) {
        rigid.velocity = fromBox2d(body_->GetLinearVelocity());
        rigid.angularVelocity = body_->GetAngularVelocity() * 180 / pi;
        // Kept as a difference, not as a goal, so that changes made to the object by hand between
        // steps survive.
        motion_ = pose() - before_;
        mover_ = rigid;
        moverKind_ = rigid.kind();
    }

    /// Adds a share of the step's motion to wherever the object is by now.
    void move(float share) {
        // The motion is dropped if the body has since been frozen or changed its kind. A
        // collider's own twin never gets a motion and stops here too.
        if (motion_ == Vec3{} || !current() || mover_->freezePosition || mover_->kind() != moverKind_)
            return;
        Object& object = mover_->object();
        // A parent that is scaled to nothing has no place for the object to go to.
        const Matrix parent = object.parent()->worldMatrix();
        // Compares the parent's axes within the plane, so a parent turned edge-on is left out as
        // well.
        if (parent.right.x * parent.up.y == parent.right.y * parent.up.x)
            return;
        const float depth = object.position.z;
        object.setWorldPosition(object.worldPosition() + Vec3(motion_.xy() * share));
        object.position.z = depth;
        if (motion_.z != 0)
            object.setWorldRotation(Quat::around({0, 0, 1}, motion_.z * share) * object.worldRotation());
    }

private:
    struct Destroy {
        void operator()(b2Body* body) const { body->GetWorld()->DestroyBody(body); }
    };

    /// The place, and the degrees as z.
    Vec3 pose() const { return {fromBox2d(body_->GetPosition()), body_->GetAngle() * 180 / pi}; }

    // Box2D copies the shape, so the local ones may go. The density stays 0, which leaves the mass
    // to `weigh`.
    void addFixture(const Solid& solid) {
        const Shape& shape = solid.shape;
        b2CircleShape circle;
        circle.m_p = toBox2d(shape.centre);
        circle.m_radius = shape.halfSize.x;
        b2PolygonShape box;
        box.SetAsBox(shape.halfSize.x, shape.halfSize.y, toBox2d(shape.centre), radians(shape.degrees));
        b2FixtureDef fixture;
        fixture.shape = shape.round ? static_cast<b2Shape*>(&circle) : &box;
        fixture.friction = solid.friction;
        fixture.restitution = solid.bounciness;
        body_->CreateFixture(&fixture);
    }

    /// Shares the mass evenly among the solids, whatever their size.
    void weigh(float mass) {
        // At least 1, so that a body without solids does not divide by zero.
        const float count = std::max<float>(solids_.size(), 1);
        Vec2 centre;
        for (const Solid& solid : solids_)
            centre += solid.shape.centre / count;
        // The extra thousandth keeps rounding from cancelling the inertia of a small shape far from the
        // pivot.
        float spread = 1.001f * dot(centre, centre);
        for (const Solid& solid : solids_) {
            const Vec2 offset = solid.shape.centre - centre;
            // The inertia about its own centre for a mass of 1: a circle of radius 1 gives 2 / 4 =
            // 0.5, and a box with half sides of 0.5 gives 0.5 / 3.
            const float own = dot(solid.shape.halfSize, solid.shape.halfSize) / (solid.shape.round ? 4 : 3);
            spread += (own + dot(offset, offset)) / count;
        }
        // Box2D expects the inertia about the body's origin and subtracts the centre's part
        // itself, which is why `spread` includes it.
        const b2MassData data{mass, toBox2d(centre), mass * spread};
        body_->SetMassData(&data);
    }

    Ref<ContactSource> owner_;
    long stint_;
    std::unique_ptr<b2Body, Destroy> body_;
    Vec2 place_;
    float degrees_ = 0;
    std::vector<Solid> solids_;
    std::vector<Solid> wanted_;
    Ref<Rigidbody2D> mover_;
    Rigidbody2D::Kind moverKind_ = Rigidbody2D::Dynamic;
    Vec3 before_;
    Vec3 motion_;
};

class Box2dDynamics : public Dynamics {
public:
    void step(std::span<Rigidbody2D* const> bodies, std::span<Collider* const> colliders) override {
        // Objects must reach the end of the last step before the twins are aligned with them, or
        // the motion not yet shown would be lost.
        show(1);
        mirror(bodies, colliders);
        for (Rigidbody2D* rigid : bodies)
            if (Twin* twin = twinOf(*rigid))
                twin->prepare(*rigid, takeForce(*rigid));
        world_.Step(Time::physicsStep, 8, 3);
        for (Rigidbody2D* rigid : bodies)
            if (Twin* twin = twinOf(*rigid))
                twin->finish(*rigid);
        shown_ = 0;
    }

    void show(float fraction) override {
        if (fraction <= shown_)
            return;
        // Passes on only what is new: after `show(0.25)`, `show(0.75)` adds half of the motion,
        // and the next step adds the last quarter.
        for (auto& [stint, twin] : twins_)
            twin.move(fraction - shown_);
        shown_ = fraction;
    }

private:
    Twin* twinOf(const ContactSource& owner) {
        const auto found = twins_.find(owner.stint());
        return found == twins_.end() ? nullptr : &found->second;
    }

    void mirror(std::span<Rigidbody2D* const> bodies, std::span<Collider* const> colliders) {
        // Leaves a twin that exists for this stint untouched.
        for (Rigidbody2D* rigid : bodies)
            twins_.try_emplace(rigid->stint(), world_, *rigid);
        std::vector<std::pair<const Collider*, const ContactSource*>> owners;
        for (Collider* collider : colliders) {
            if (collider->isTrigger)
                continue;
            const ContactSource* owner = collider->body();
            if (!owner)
                twins_.try_emplace(collider->stint(), world_, *collider);
            owners.emplace_back(collider, owner ? owner : collider);
        }
        // Comes before anything reads the owners, since these may be gone. A collider that has
        // become a trigger or joined a body may keep its own twin, but that receives no solids and
        // so loses its fixtures.
        std::erase_if(twins_, [](const auto& entry) { return !entry.second.current(); });

        for (auto& [stint, twin] : twins_)
            twin.followObject();
        for (const auto& [collider, owner] : owners)
            if (Twin* twin = twinOf(*owner))
                twin->include(*collider);
        for (auto& [stint, twin] : twins_)
            twin.updateFixtures();
    }

    // Declared before the twins and therefore destroyed after them, as each twin removes its body
    // from this world.
    b2World world_{{0, -9.81f}};
    /// By their owners' stints.
    std::map<long, Twin> twins_;
    float shown_ = 0;
};

} // namespace

std::unique_ptr<Dynamics> Dynamics::create() {
    return std::make_unique<Box2dDynamics>();
}

} // namespace tolvan
