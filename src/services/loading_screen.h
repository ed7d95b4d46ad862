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

/// Requests have no time-out. Once a page that waits for one has been up for long, this button appears on
/// it and reloads the scene.
void addLateRetry(Object& page);

} // namespace tolvan
