#pragma once

#include "engine/ui/widgets.h"
#include "frame/end/game_end_page.h"

namespace tolvan {

/// The win page of most games. Activating it starts the end sequence and the success dialogue; the page
/// itself shows, with its stars, once the dialogue and the victory cards are over.
class GameComplete : public Component {
public:
    struct Parts {
        Button& m_mainmenu;
        Button& m_replay;
        Button& m_nextbutton;
        /// Each at scale 0 over its socket.
        std::vector<Ref<Image>> m_stars;
        /// Shown by the stars that were not earned.
        Sprite m_blanksprite;
        /// Makes the celebration that plays before the dialogue.
        std::function<Object&(Object& parent)> m_winobject;
        /// The score and the bonus rows, which the end sequence fills.
        GameEndPage::Texts scoreTexts;
    };

    explicit GameComplete(const Parts& parts)
        : m_mainmenu(parts.m_mainmenu), m_replay(parts.m_replay), m_nextbutton(parts.m_nextbutton),
          m_stars(parts.m_stars), m_blanksprite(parts.m_blanksprite), m_winobject(parts.m_winobject),
          scoreTexts_(parts.scoreTexts) {}

protected:
    void onCreate() override;
    void update() override;

private:
    Task winAnimation();
    Task starEffect();
    void _OnfinishDailogue();
    void _OnContinue();
    void _Mainmenu();
    void _Replay();

    Ref<Button> m_mainmenu, m_replay, m_nextbutton;
    std::vector<Ref<Image>> m_stars;
    Sprite m_blanksprite;
    std::function<Object&(Object& parent)> m_winobject;
    GameEndPage::Texts scoreTexts_;
};

} // namespace tolvan
