#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// An overlay that covers the screen and takes every touch. It is opaque again whenever it is activated.
class LoadingScreen : public Component {
public:
    /// Takes the overlay away after `waittime` real seconds. The caller starts this on its own component.
    Task _DisablePanelWithGivenTime(float waittime);

protected:
    void onActivate() override;
};

/// Builds the overlay, named "loading" and showing, under a canvas.
LoadingScreen& addLoadingScreen(Object& parent);

} // namespace tolvan
