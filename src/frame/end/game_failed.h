#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The loss page with a consoling dialogue before it. It uploads nothing.
class GameFailed : public Component {
public:
    struct Parts {
        Button& m_replay;
        Button& m_menu;
        /// Each at scale 0, to pop in one after the other.
        std::vector<Ref<Object>> m_stars;
        Text& m_highscore;
    };

    explicit GameFailed(const Parts& parts)
        : m_replay(parts.m_replay), m_menu(parts.m_menu), m_stars(parts.m_stars),
          m_highscore(parts.m_highscore) {}

protected:
    void onCreate() override;
    void onStart() override;

private:
    Task _OpenGemeWinPanel();
    void OnDoneButton();
    void OnReplay();

    Ref<Button> m_replay, m_menu;
    std::vector<Ref<Object>> m_stars;
    Ref<Text> m_highscore;
};

} // namespace tolvan
