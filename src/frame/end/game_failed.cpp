/*
 * Runs the loss page that talks before it shows anything. Creation ends the level as lost and
 * connects the buttons, the start plays the failure dialogue, and the end of that dialogue fades
 * the page in. The score shown is `m_gamescorecount` without bonuses, since this page starts no
 * end sequence.
 */
#include "frame/end/game_failed.h"

#include "engine/tween/tween.h"
#include "frame/end/closing_dialogue.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "services/sound_manager.h"

namespace tolvan {

void GameFailed::onCreate() {
    level().end(Outcome::Lost);
    m_replay->onClick.add(*this, &GameFailed::OnReplay);
    m_menu->onClick.add(*this, &GameFailed::OnDoneButton);
}

void GameFailed::onStart() {
    playClosingDialogue(*this, ExtractGameStartPage::Instance->GSPM.fail_character_discussion, "failed",
                        [this] { start(_OpenGemeWinPanel()); });
    SoundManager::Instance->_PlayFailedLoopedAudio();
}

Task GameFailed::_OpenGemeWinPanel() {
    tween::fade(object().get<CanvasGroup>(), 1, 0.2f);
    m_highscore->setNumber(endPage().m_gamescorecount);
    for (Object& star : m_stars) {
        tween::scale(star, 1, 0.5f, {.ease = Ease::OutBounce});
        // As long as one pop takes, so the stars follow each other without overlap; three of them
        // need 1.5 seconds.
        co_await seconds(0.5f);
    }
}

void GameFailed::OnDoneButton() {
    level().goHomeWithTrainingRecord();
}

void GameFailed::OnReplay() {
    SoundManager::Instance->m_loopedaudiosource->stop();
    level().restart();
}

} // namespace tolvan
