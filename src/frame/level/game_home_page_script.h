#pragma once

#include "engine/ui/text.h"
#include "frame/level/game_start_page_modal.h"

namespace tolvan {

/// Shows a game's instructions the first time that its scene is opened, and names the level while it loads.
class GameHomePageScript : public Component {
public:
    struct Parts {
        /// The scene to load instead, if any.
        std::string tutorial;
        Text& m_gameName;
    };

    explicit GameHomePageScript(const Parts& parts)
        : tutorial_(parts.tutorial), m_gameName(parts.m_gameName) {}

    /// May be empty. Built after the script, so that the panel's pictures start moving in the frame in
    /// which the script opens it.
    Ref<Object> m_InstrucTionPanel;

protected:
    void onActivate() override;
    void onStart() override { OpenInstructionPanelFirstTime(); }

private:
    void OpenInstructionPanelFirstTime();
    void SetHomePageData(const GameStartPageModal& gspm);

    std::string tutorial_;
    Ref<Text> m_gameName;
};

} // namespace tolvan
