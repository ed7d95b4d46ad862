#pragma once

#include "engine/scene/component.h"

namespace tolvan {

/// Makes the back key (Escape) leave its scene for the Main scene.
class AndroidBackButton : public Component {
public:
    static inline Ref<AndroidBackButton> Instance;

    /// When set, called in place of loading "Main": for a scene with something to finish first.
    std::function<void()> leave;

    void goBack() const;

protected:
    void onCreate() override { claim(Instance, *this); }
    void update() override;
};

} // namespace tolvan
