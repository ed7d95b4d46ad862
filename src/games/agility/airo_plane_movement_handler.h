#pragma once

#include "engine/physics/collider.h"
#include "games/agility/agility_globle_variables.h"
#include "games/agility/backdrop.h"
#include "games/agility/plane_figure.h"

namespace tolvan::agility {

/// The game's clock: a plane that sinks during each question and climbs after a right answer.
/// Everything is in world units and seconds, and up is positive.
class AiroPlaneMovementHandler : public Component {
public:
    struct Parts {
        AgilityGlobleVariables& state;
        Backdrop& backdrop;
        Collider& bottomCollider;
        /// How much faster the scenery runs during a boost.
        float offsetSpeedMultiplier = 1;
        /// The speed of the sideways drift.
        float frequency = 0;
        float m_SpeedAfterRightClick = 0;
        float m_SpeedAfterWrongClick = 0;
        float m_SpeedOfGoingUpFromDown = 0;
    };

    explicit AiroPlaneMovementHandler(const Parts& parts);

    /// The plane has touched the bottom barrier.
    Event<> onBottom;
    /// The engine changes its flame, or coughs and falls back to the small one.
    Event<PlaneFigure::Fire> onBurn;
    Event<> onSputter;

    /// The height at which each fall starts, and how far a plane of that object's size falls in the
    /// question's time.
    static float topLimit();
    static float fallDistance(const Object& plane);
    void calculateDownSpeed();

    /// The lift-off, which carries the plane out of sight.
    void StartMovement();
    void PlaneSetupOnGameStart();

    void OnRightAnswer() { setSpeed(m_SpeedAfterRightClick); }
    void OnWrongAnswer();
    /// The climb back from below after a hint.
    void OnCountinuePressed() { changeSpeed(m_SpeedOfGoingUpFromDown, 0.7f, 1); }
    void BoostPlane();

protected:
    void onCreate() override;
    void update() override;

private:
    void drift();
    void reachTop();
    void touch(const Contact& contact);
    void setSpeed(float speed);
    /// One speed now, and another some real seconds later.
    void changeSpeed(float first, float wait, float second);
    Task resumeAt(float wait, float speed);

    AgilityGlobleVariables& state_;
    Ref<Backdrop> backdrop_;
    Ref<Collider> bottomCollider;
    const float offsetSpeedMultiplier;
    float frequency;
    const float m_SpeedAfterRightClick;
    const float m_SpeedAfterWrongClick;
    const float m_SpeedOfGoingUpFromDown;

    float m_moveSpeed = 0;
    float m_SpeedOfFalling = 0;
    bool m_StartGame = false;
};

} // namespace tolvan::agility
