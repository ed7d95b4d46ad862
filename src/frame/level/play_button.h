#pragma once

#include "engine/ui/canvas_group.h"

namespace tolvan {

/// On the Play button: makes it usable once the game has its content, and swaps the start page for the
/// in-game screen when it is pressed.
class PlayButton : public Component {
public:
    struct Parts {
        /// The start page.
        CanvasGroup& m_MainMenuUI;
        /// The in-game screen. May be absent, for a game that shows its screen later by itself.
        Ref<CanvasGroup> m_IngameUI;
    };

    explicit PlayButton(const Parts& parts)
        : m_MainMenuUI(parts.m_MainMenuUI), m_IngameUI(parts.m_IngameUI) {}

    /// False for a game that takes the start page away by itself.
    bool hidesPage = true;

protected:
    void onActivate() override;
    void onStart() override;

private:
    void OnLoadData();
    void OnPlayButtonPressed();

    Ref<CanvasGroup> m_MainMenuUI;
    Ref<CanvasGroup> m_IngameUI;
};

} // namespace tolvan
