#pragma once

#include "engine/ui/button.h"

namespace tolvan {

/// Plays the speech bubbles that explain the demo, as soon as its object is active.
class IntroductionController : public Component {
public:
    /// A dialogue script.
    std::string jsonInput;
    /// Made unusable; the scene gives it back when the bubbles are over.
    Ref<Button> playButton;
    /// Builds an object that carries a `SpeechBubbleScript`.
    std::function<Object&(Object& world)> dialogobjectPrefab;

protected:
    void onStart() override;

private:
    void SpawnTheDialogobject();
};

/// Keeps track of whether the bubbles are over and whether the conversion game's pointer is down.
class IntroductionBlockMovementHandler : public Component {
public:
    bool input = false;
    bool selected = false;

    void EnableInput() { input = true; }
    void OnSelected() { selected = true; }
    void OnDeselected() { selected = false; }

protected:
    void onActivate() override;
};

namespace Introduction {

/// True for a press and false for a release.
using InputHandler = Event<bool>;

/// Relays the pointer from the first speech bubbles on.
class InputManager : public Component {
public:
    static inline bool useInput = false;
    static inline InputHandler UserTouchInput;

protected:
    void onActivate() override { AddEvents(); }
    void update() override;

private:
    void AddEvents();
    void DialogStarts() { useInput = true; }
    void DialogEnds() { useInput = true; }
};

} // namespace Introduction
} // namespace tolvan
