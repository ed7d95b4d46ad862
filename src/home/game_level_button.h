#pragma once

#include "engine/ui/widgets.h"
#include "home/home_page_modal.h"

namespace tolvan {

/// A level's button on the map: its number, its stars, and the way to its pop-up.
class GameLevelButton : public Component {
public:
    Games m_games;
    int m_levelno = 0;
    Ref<Image> face;
    Ref<Text> number;
    /// Left, middle and right.
    std::vector<Ref<Image>> m_stars;

    /// Also registers the button with the map when it is the current level's.
    void _FillData();
    void _StartScene();

protected:
    void onActivate() override;
};

/// An object named "level" and the number.
Object& buildLevelButton(Object& page, const Games& activity, int number);

} // namespace tolvan
