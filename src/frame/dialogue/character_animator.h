#pragma once

#include "engine/ui/line.h"
#include "frame/dialogue/character_face.h"
#include "frame/dialogue/character_pose.h"
#include "frame/dialogue/character_viewer.h"

namespace tolvan {

/// The objects of a figure that move.
struct Skeleton {
    struct Limb {
        Object& upper;
        Object& lower;
        /// The hand; legs end at the knee's drawing.
        Ref<Object> end;
    };

    Object& hips;
    /// The trunk is in two halves, which lean together, because the legs are drawn between them.
    Object& back;
    Object& chest;
    Object& cape;
    Object& head;
    Object& brows;
    Limb nearArm;
    Limb farArm;
    Limb nearLeg;
    Limb farLeg;
    Object& weapon;
    Line& bowstring;
    Object& arrow;
    /// Holds sparks and flying arrows.
    Object& effects;
};

/// Moves a figure's joints as its "Action" says, easing from each action into the next.
class CharacterAnimator : public Component {
public:
    struct Parts {
        CharacterViewer& viewer;
        CharacterFace& face;
        Skeleton skeleton;
    };

    explicit CharacterAnimator(const Parts& parts)
        : viewer_(parts.viewer), face_(parts.face), skeleton_(parts.skeleton) {}

    /// Keeps the mouth going through actions other than talking.
    bool speaking = false;

    CharacterAction action() const { return action_; }
    void setAction(CharacterAction action);

protected:
    void onActivate() override;
    void animate() override;

private:
    void apply(const Pose& pose);
    void stringBow();
    Task shootArrow();
    void burst(Vec2 place);

    Ref<CharacterViewer> viewer_;
    Ref<CharacterFace> face_;
    Skeleton skeleton_;
    CharacterAction action_ = CharacterAction::Idle;
    float time_ = 0;
    /// From 0 to 1, so that the arm rises smoothly when a weapon appears.
    float armed_ = 0;
    Pose shown_;
    /// What was shown when the action last changed.
    Pose left_;
};

} // namespace tolvan
