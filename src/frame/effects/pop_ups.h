#pragma once

#include "engine/scene/object.h"

namespace tolvan {

/// Bounces objects in one after another, on activation and again when an end page appears.
class ScalePopupAnimation : public Component {
public:
    struct Parts {
        std::vector<Ref<Object>> m_popups;
    };

    explicit ScalePopupAnimation(const Parts& parts) : m_popups(parts.m_popups) {}

protected:
    void onActivate() override;
    void onDeactivate() override;

private:
    std::vector<Ref<Object>> m_popups;

    void _PopUps();
    Task pop();
};

/// Bounces its object in whenever it is activated.
class SinglePopUp : public Component {
protected:
    void onCreate() override { object().scaled(0); }
    void onActivate() override;
    void onDeactivate() override;
};

} // namespace tolvan
