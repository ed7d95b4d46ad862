#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/end/game_end_page.h"

namespace tolvan {

/// The simpler win page: no dialogue, only the score, and then a tap that leads to the older report.
class GameOverUI : public Component {
public:
    struct Parts {
        Button& m_TaptoContinue;
        Text& m_Goodtext;
        /// The older report, which the tap opens.
        Object& m_GraphPanel;
        /// The score and the bonus rows, which the end sequence fills.
        GameEndPage::Texts scoreTexts;
    };

    explicit GameOverUI(const Parts& parts)
        : m_TaptoContinue(parts.m_TaptoContinue), m_Goodtext(parts.m_Goodtext),
          m_GraphPanel(parts.m_GraphPanel), scoreTexts_(parts.scoreTexts) {}

protected:
    void onActivate() override;
    void onDeactivate() override { m_MySeq.kill(); }

private:
    Task offerContinue();
    void CountinueMethod();

    Ref<Button> m_TaptoContinue;
    Ref<Text> m_Goodtext;
    Ref<Object> m_GraphPanel;
    Tween m_MySeq;
    GameEndPage::Texts scoreTexts_;
};

} // namespace tolvan
