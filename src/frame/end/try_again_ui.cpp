/*
 * Ends the level as lost and has its results recorded on creation, then fills and fits the content
 * report on activation.
 */
#include "frame/end/try_again_ui.h"

#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/report_details.h"
#include "services/sound_manager.h"

namespace tolvan {

void TryAgainUI::onCreate() {
    claim(Instance, *this);
    level().end(Outcome::Lost);
    btnTryAgain->onClick.add(*this, &TryAgainUI::RestartMethod);
    // Has no effect for a game that records as it plays.
    GameEndPage::_Notyfy_OnUploadJsonData();
}

void TryAgainUI::onActivate() {
    SoundManager::Instance->_PlayTryAgainPanelSound();
    tween::fade(object().get<CanvasGroup>(), 1, 0.3f);
    m_Title->setActive(endPage().m_gameoverByTime);
    fillContentReport(ReportContainer, ContentReportParent);
    // A short report needs no room to scroll in.
    ContentReportParent->get<Layout>().arrange();
    // Reads the content height that the layout has just set, and only ever shrinks the container:
    // at 600, content of 400 brings it down to 400, while content of 900 leaves it at 600.
    ReportContainer->sizeDelta.y = std::min(ReportContainer->sizeDelta.y, ContentReportParent->sizeDelta.y);
}

void TryAgainUI::RestartMethod() {
    SoundManager::Instance->m_oneShotAudioSource->pause();
    level().restart();
}

} // namespace tolvan
