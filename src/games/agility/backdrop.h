#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "games/agility/agility_globle_variables.h"

namespace tolvan::agility {

/// A tiled picture that scrolls down while the game runs.
class OffsetBackgroubnd : public Component {
public:
    OffsetBackgroubnd(const AgilityGlobleVariables& state, float tilesPerSecond)
        : state_(state), scrollSpeed(tilesPerSecond) {}

    /// Lets it run that many times as fast as it did.
    void hasten(float change) { scrollSpeed *= change; }

protected:
    void update() override;

private:
    const AgilityGlobleVariables& state_;
    float scrollSpeed;
};

/// Lets one of its children at a time, picked at random, drift down past the plane. In world units.
class ObjectSpwaner : public Component {
public:
    struct Parts {
        const AgilityGlobleVariables& state;
        Vec2 randomMinPosition, randomMaxPosition;
        float minScale = 1, maxScale = 1;
        float minOpacity = 1, maxOpacity = 1;
        float xSpeed = 0, ySpeed = 0;
    };

    explicit ObjectSpwaner(const Parts& parts);

    /// Lets it run that many times as fast as it did.
    void hasten(float change) { ySpeed *= change; }

protected:
    void onStart() override;
    void update() override;

private:
    void pick();

    const AgilityGlobleVariables& state_;
    const Vec2 randomMinPosition, randomMaxPosition;
    const float minScale, maxScale;
    const float minOpacity, maxOpacity;
    const float xSpeed;
    float ySpeed;
    Ref<Object> shown_;
};

/// The sky that hides the level's landscape from the launch to the landing, and all that drifts in it.
class Backdrop : public CanvasGroup {
public:
    struct Parts {
        Image& sky;
        Image& landscape;
        std::vector<Ref<OffsetBackgroubnd>> obg;
        std::vector<Ref<ObjectSpwaner>> os;
    };

    explicit Backdrop(Parts parts);

    /// The tiles that the plane's trails keep pace with.
    Image& sky() const { return sky_; }

    void ascend();
    void descend();
    /// Lets everything run that many times as fast as usual.
    void setHaste(float factor);

protected:
    void onDeactivate() override;

private:
    Ref<Image> sky_, landscape_;
    std::vector<Ref<OffsetBackgroubnd>> obg;
    std::vector<Ref<ObjectSpwaner>> os;
    float haste_ = 1;
};

/// Fills `object`, which fills the canvas.
Backdrop& buildBackdrop(Object& object, Image& landscape, const AgilityGlobleVariables& state);

} // namespace tolvan::agility
