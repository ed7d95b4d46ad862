#pragma once

#include "engine/ui/button.h"

namespace tolvan {

/// The pause panel. It leaves the time scale alone: the play clock stands still while it shows, and a
/// `TimeStop` stops all scaled time where a game asks for that.
class PauseUI : public Component {
public:
    struct Parts {
        Button& m_ResumeButton;
        Button& m_RestartButton;
        Button& m_MenuButton;
    };

    explicit PauseUI(const Parts& parts)
        : m_ResumeButton(parts.m_ResumeButton), m_RestartButton(parts.m_RestartButton),
          m_MenuButton(parts.m_MenuButton) {}

    static inline Ref<PauseUI> Instance;

    Button& resumeButton() const { return *m_ResumeButton; }
    Button& restartButton() const { return *m_RestartButton; }

protected:
    void onCreate() override;
    void onActivate() override;

private:
    void ResumeMethod();
    void ResteartMethod();
    void MenuMethod();

    Ref<Button> m_ResumeButton, m_RestartButton, m_MenuButton;
};

/// Opens the pause panel.
class Pausebutton : public Component {
public:
    struct Parts {
        Button& m_PauseButton;
        Object& m_PausePanel;
    };

    explicit Pausebutton(const Parts& parts)
        : m_PauseButton(parts.m_PauseButton), m_PausePanel(parts.m_PausePanel) {}

protected:
    void onCreate() override { m_PauseButton->onClick.add(*this, &Pausebutton::PauseMethod); }

private:
    void PauseMethod() { m_PausePanel->setActive(true); }

    Ref<Button> m_PauseButton;
    Ref<Object> m_PausePanel;
};

/// Sets the time scale to 0 on the pause button, and gives back on Resume the scale it found, which the
/// note may already have set to 0.
class TimeStop : public Component {
public:
    struct Parts {
        Button& pause;
        Button& resume;
    };

    explicit TimeStop(Parts parts) : pause_(parts.pause), resume_(parts.resume) {}

protected:
    void onActivate() override;

private:
    Ref<Button> pause_, resume_;
    float scaleBeforePause_ = 1;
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
