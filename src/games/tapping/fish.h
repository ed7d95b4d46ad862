#pragma once

#include "engine/physics/contact.h"
#include "games/tapping/stillness.h"

/// Everything that swims. All of it holds still while play does.
namespace tolvan::tapping {

/// A fish freed from a bubble: it jumps outward, then darts across and out of the screen.
class FishMove : public Component {
public:
    explicit FishMove(const Stillness& stillness);

    /// Canvas units a frame.
    float Speed = 30;

    /// Shows the fish at a place in its parent, heading for the far side.
    void freeAt(Vec2 place);

protected:
    void onActivate() override;
    void update() override;

private:
    Task jumpOut();
    void onAreaLeft(const Contact& area);

    Ref<const Stillness> stillness_;
    /// Above 0 it swims right, otherwise left.
    float Direction = 0;
    bool StartMove = false;
};

/// The school that crosses the screen after a section.
class LastFishiesAnimation : public Component {
public:
    explicit LastFishiesAnimation(const Stillness& stillness);

    /// World units a frame.
    float Speed = 0.005f;

    /// Shows the school off the left side, heading right.
    void cross();

protected:
    void update() override;

private:
    Ref<const Stillness> stillness_;
};

/// A decorative fish. It swims to the left in spurts, on a wave round the height at which it was placed,
/// and comes back in from the right.
class fishMovement : public Component {
public:
    /// The height of its wave in world units; below 0 the wave starts at a trough.
    explicit fishMovement(const Stillness& stillness, float direction);

protected:
    void onStart() override;
    void update() override;

private:
    /// Where it is along its path, in world units.
    Vec2 offset() const;

    Ref<const Stillness> stillness_;
    float Direction;
    float speed = 0;
    float Multyplay = 0;
    float phase_ = 0;
};

} // namespace tolvan::tapping
