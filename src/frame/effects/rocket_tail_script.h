#pragma once

#include "engine/scene/component.h"

namespace tolvan {

/// Fades its object's picture in to a faint glow, and its first child's to a fainter one.
class RocketTailScript : public Component {
protected:
    void onActivate() override { start(fadeIn()); }

private:
    Task fadeIn();
};

} // namespace tolvan
