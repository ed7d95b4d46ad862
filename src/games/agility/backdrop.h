#pragma once

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace tolvan::agility {

/// A tiled picture that scrolls down while the game runs.
class OffsetBackgroubnd : public Component {
public:
    explicit OffsetBackgroubnd(float tilesPerSecond) : scrollSpeed(tilesPerSecond) {}

    float scrollSpeed;

protected:
    void update() override;
};

/// Lets one of its children at a time, picked at random, drift down past the plane. In world units.
class ObjectSpwaner : public Component {
public:
    Vec2 randomMinPosition, randomMaxPosition;
    float minScale = 1, maxScale = 1;
    float minOpacity = 1, maxOpacity = 1;
    float xSpeed = 0, ySpeed = 0;

protected:
    void onStart() override;
    void update() override;

private:
    void pick();

    Ref<Object> shown_;
};

/// The sky that hides the level's landscape from the launch to the landing, and all that drifts in it.
class Backdrop : public CanvasGroup {
public:
    Backdrop() : CanvasGroup(0) {}

    Ref<Image> sky, landscape;
    std::vector<Ref<OffsetBackgroubnd>> obg;
    std::vector<Ref<ObjectSpwaner>> os;

    void ascend();
    void descend();
    /// Lets everything run that many times as fast as usual.
    void setHaste(float factor);

protected:
    void onDeactivate() override;

private:
    float haste_ = 1;
};

/// Fills `object`, which fills the canvas.
Backdrop& buildBackdrop(Object& object, Image& landscape);

} // namespace tolvan::agility
