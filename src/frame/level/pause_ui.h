#pragma once

#include "engine/ui/button.h"

namespace tolvan {

/// The pause panel. It leaves the time scale alone: each game stops its own clock on the pause button
/// and starts it again on Resume.
class PauseUI : public Component {
public:
    static inline Ref<PauseUI> Instance;

    Ref<Button> m_ResumeButton, m_RestartButton, m_MenuButton;

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void ResumeMethod();
    void ResteartMethod();
    void MenuMethod();
};

/// Opens the pause panel.
class Pausebutton : public Component {
public:
    Ref<Button> m_PauseButton;
    Ref<Object> m_PausePanel;

protected:
    void onCreate() override { m_PauseButton->onClick.add(*this, &Pausebutton::PauseMethod); }

private:
    void PauseMethod() { m_PausePanel->setActive(true); }
};

/// Whether the pause panel is showing.
inline bool paused() {
    return PauseUI::Instance && PauseUI::Instance->live();
}

/// Holds a task for as long as the pause panel shows.
inline Wait untilResumed() {
    return until([] { return !paused(); });
}

/// Built inactive.
PauseUI& buildPausePanel(Object& canvas);
Button& buildPauseButton(Object& hud, Object& panel);

} // namespace tolvan
