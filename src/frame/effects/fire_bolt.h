#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// A flip-book on its object's image: the next sprite on every third frame.
class FireBolt : public Component {
public:
    std::vector<Sprite> m_fires;

protected:
    void onActivate() override { frames_ = 0; }
    void update() override;

private:
    std::size_t frames_ = 0;
};

/// Makes an object a small flickering flame.
void addFlame(Object& object);

} // namespace tolvan
