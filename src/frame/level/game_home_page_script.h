#pragma once

#include "engine/ui/text.h"
#include "frame/level/game_start_page_modal.h"

namespace tolvan {

/// Shows a game's instructions the first time that its scene is opened, and names the level while it loads.
class GameHomePageScript : public Component {
public:
    /// May be empty.
    Ref<Object> m_InstrucTionPanel;
    /// The scene to load instead, if any.
    std::string tutorial;
    Ref<Text> m_gameName;

protected:
    void onActivate() override;
    void onStart() override { OpenInstructionPanelFirstTime(); }

private:
    void OpenInstructionPanelFirstTime();
    void SetHomePageData(const GameStartPageModal& gspm);
};

} // namespace tolvan
