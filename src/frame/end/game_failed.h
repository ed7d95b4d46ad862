#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The loss page with a consoling dialogue before it. It uploads nothing.
class GameFailed : public Component {
public:
    Ref<Button> m_replay, m_menu;
    std::vector<Ref<Object>> m_stars;
    Ref<Text> m_highscore;

protected:
    void onCreate() override;
    void onStart() override;

private:
    Task _OpenGemeWinPanel();
    void OnDoneButton();
    void OnReplay();
};

} // namespace tolvan
