#pragma once

#include "engine/ui/image.h"

namespace tolvan::conversion {

/// Toy cubes that drop in, fly apart, come back and fall away. Activating its object starts it.
class WinAnimation : public Component {
public:
    struct Parts {
        std::vector<Ref<Image>> m_cubeImages;
        /// How far the cubes drop in from above, and fall away.
        float m_StartPosY = 0;
        /// Seconds in which they come back.
        float m_movespeed = 0;
    };

    explicit WinAnimation(const Parts& parts);

    Event<> onFinished;

protected:
    void onStart() override { start(begin()); }
    void update() override;

private:
    Task begin();
    Task _StartTopEffect();

    std::vector<Ref<Image>> m_cubeImages;
    float m_StartPosY = 0;
    float m_movespeed = 0;
    std::vector<Vec2> m_anchorPos;
};

/// Built inactive.
WinAnimation& buildWinAnimation(Object& canvas);

} // namespace tolvan::conversion
