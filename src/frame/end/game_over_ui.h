#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"

namespace tolvan {

/// The simpler win page: no dialogue, only the score, and then a tap that leads to the older report.
class GameOverUI : public Component {
public:
    Ref<Button> m_TaptoContinue;
    Ref<Text> m_Goodtext;
    Ref<Object> m_GraphPanel;

protected:
    void onActivate() override;
    void onDeactivate() override { m_MySeq.kill(); }

private:
    Task offerContinue();
    void CountinueMethod();

    Tween m_MySeq;
};

} // namespace tolvan
