#pragma once

#include "engine/scene/component.h"
#include "engine/scene/input.h"

namespace tolvan::conversion {

/// Relays the pointer's presses and releases while the game takes input.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;
    static inline Event<> e_OnMouseButtonOneDown;
    static inline Event<> e_OnMouseButtonOneUp;

    bool userInput = false;

protected:
    void onCreate() override { claim(Instance, *this); }

    void update() override {
        if (userInput && input().pressed())
            e_OnMouseButtonOneDown.raise();
        if (userInput && input().released())
            e_OnMouseButtonOneUp.raise();
    }
};

} // namespace tolvan::conversion
