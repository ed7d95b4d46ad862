#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace tolvan {

/// Pages through a stack of panels with an up and a down button.
class MainMenupanel : public Component {
public:
    std::vector<Ref<CanvasGroup>> m_panels;
    Ref<Button> m_upbutton;
    Ref<Button> m_dowanbutton;

    void _UpButtonMethod() { turnTo(m_curruntNo - 1); }
    void _DowanButtonMethod() { turnTo(m_curruntNo + 1); }

protected:
    void onActivate() override;

private:
    void turnTo(int index);
    void show(int index);

    int m_maxpanels = 0;
    int m_curruntNo = 0;
};

} // namespace tolvan
