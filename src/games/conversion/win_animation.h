#pragma once

#include "engine/ui/image.h"

namespace tolvan::conversion {

/// Toy cubes that drop in, fly apart, come back and fall away. Activating its object starts it.
class WinAnimation : public Component {
public:
    std::vector<Ref<Image>> m_cubeImages;
    float m_StartPosY = 0;
    float m_movespeed = 0;
    Event<> onFinished;

protected:
    void onStart() override { start(begin()); }
    void update() override;

private:
    Task begin();
    Task _StartTopEffect();

    std::vector<Vec2> m_anchorPos;
};

/// Built inactive.
WinAnimation& buildWinAnimation(Object& canvas);

} // namespace tolvan::conversion
