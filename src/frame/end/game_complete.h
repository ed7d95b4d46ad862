#pragma once

#include "engine/ui/widgets.h"

namespace tolvan {

/// The win page of most games. Activating it starts the end sequence and the success dialogue; the page
/// itself shows, with its stars, once the dialogue and the victory cards are over.
class GameComplete : public Component {
public:
    Ref<Button> m_mainmenu, m_replay, m_nextbutton;
    std::vector<Ref<Image>> m_stars;
    Sprite m_blanksprite;
    std::function<Object&(Object& parent)> m_winobject;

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
};

} // namespace tolvan
