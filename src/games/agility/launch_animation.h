#pragma once

#include "engine/ui/button.h"
#include "games/agility/airo_plane_movement_handler.h"

namespace tolvan::agility {

class AgilityGameManager;

/// Starts the launch when Play is pressed.
class PlayButtonScript : public Component {
public:
    struct Parts {
        const AgilityGameManager& game;
        Object& launchPad;
        Object& airplane;
    };

    explicit PlayButtonScript(const Parts& parts)
        : game_(parts.game), launchPad(parts.launchPad), airplane_(parts.airplane) {}

protected:
    void onCreate() override { object().get<Button>().onClick.add(*this, &PlayButtonScript::ActiveGamePlay); }

private:
    void ActiveGamePlay();

    const AgilityGameManager& game_;
    Ref<Object> launchPad, airplane_;
};

/// On the launch pad: lights the engine, sends the plane up, leaves the ground behind and starts the quiz.
class LaunchAnimation : public Component {
public:
    struct Parts {
        AgilityGlobleVariables& state;
        AiroPlaneMovementHandler& airplane;
        PlaneFigure& figure;
        Backdrop& backdrop;
        /// Shown when the launch is over.
        Object& GamePlayScreen;
        std::vector<Ref<Object>> smokeImages;
        float tailLitTime = 0.2f;
        /// The camera rises to this height as the pad sinks.
        float cameraHeight = 0;
    };

    explicit LaunchAnimation(Parts parts);

protected:
    void onCreate() override { start(launch()); }
    void update() override;

private:
    Task launch();
    void moveCamera();

    AgilityGlobleVariables& state_;
    Ref<AiroPlaneMovementHandler> airplane;
    Ref<PlaneFigure> figure_;
    Ref<Backdrop> backdrop_;
    Ref<Object> GamePlayScreen;
    std::vector<Ref<Object>> smokeImages;
    const float tailLitTime;
    const float cameraHeight_;
};

} // namespace tolvan::agility
