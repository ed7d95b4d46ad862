#pragma once

#include "engine/scene/component.h"
#include "frame/end/game_data.h"

namespace tolvan {

/// Holds the scene's result tree and the server's answer to it.
class DataToBeSent : public Component {
public:
    static inline Ref<DataToBeSent> Instance;

    static constexpr const char* GAME_ATTEMPT_DATA = "game_attempt_data";
    static constexpr const char* SECTION_ATTEMPT_DATA = "section_attempt_data";
    static constexpr const char* OPTION_ATTEMPT_DATA = "option_attempt_data";

    GameData endGameData;
    /// The real time at which the upload set off.
    std::optional<double> sentAt;
    /// The upload is over, for better or worse.
    bool m_dataUploded = false;
    /// Whoever waits for the upload has stopped: it is aborted, and fails.
    bool uploadGivenUp = false;
    /// The server's answer; empty when none came, or when its status was an error.
    std::string GameEndDataResponce;

    bool uploadFailed() const {
        if (!m_dataUploded)
            return false;
        const Json answer = Json::parse(GameEndDataResponce);
        return !answer.isObject() || answer.has("error");
    }

protected:
    void onCreate() override { claim(Instance, *this); }
};

/// The scene's result tree.
inline GameData& resultTree() {
    return DataToBeSent::Instance->endGameData;
}

} // namespace tolvan
