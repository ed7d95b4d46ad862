#pragma once

#include "engine/ui/button.h"
#include "games/agility/airo_plane_movement_handler.h"

namespace tolvan::agility {

/// Starts the launch when Play is pressed.
class PlayButtonScript : public Component {
public:
    Ref<Object> launchPad, airplane;

protected:
    void onCreate() override { object().get<Button>().onClick.add(*this, &PlayButtonScript::ActiveGamePlay); }

private:
    void ActiveGamePlay();
};

/// On the launch pad: lights the engine, sends the plane up, leaves the ground behind and starts the quiz.
class LaunchAnimation : public Component {
public:
    Ref<AiroPlaneMovementHandler> airplane;
    std::vector<Ref<Object>> smokeImages;
    float tailLitTime = 0.2f;
    /// The camera rises to this height as the pad sinks.
    float cameraHeight = 0;

protected:
    void onCreate() override { start(launch()); }
    void update() override;

private:
    Task launch();
    void moveCamera();
};

} // namespace tolvan::agility
