#pragma once

#include "engine/ui/canvas_group.h"

namespace tolvan {

/// On the Play button: makes it usable once the game has its content, and swaps the start page for the
/// in-game screen when it is pressed.
class PlayButton : public Component {
public:
    Ref<CanvasGroup> m_MainMenuUI;
    /// May be empty, for a game that shows its screen later by itself.
    Ref<CanvasGroup> m_IngameUI;
    /// False for a game that takes the start page away by itself.
    bool hidesPage = true;

protected:
    void onActivate() override;
    void onStart() override;

private:
    void OnLoadData();
    void OnPlayButtonPressed();
};

} // namespace tolvan
