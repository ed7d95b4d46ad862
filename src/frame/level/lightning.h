#pragma once

#include "engine/ui/image.h"

namespace tolvan {

/// A bolt every six seconds or so. It swells and fades once, and the sky barely brightens: nothing flickers.
class Lightning : public Component {
public:
    Lightning(Image& bolt, Image& glare) : bolt_(bolt), glare_(glare) {}

protected:
    void onActivate() override { start(storm()); }

private:
    Task storm();
    void strike(float across);

    Ref<Image> bolt_;
    Ref<Image> glare_;
};

} // namespace tolvan
