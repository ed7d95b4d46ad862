/*
 * Shows a win page with only the score and then hands over to the report panel. Activation ends
 * the level as won and starts both the end sequence and `offerContinue`, which keeps the button
 * hidden until there is something to report. The tap silences the audio and swaps this page for
 * the panel.
 */
#include "frame/end/game_over_ui.h"

#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "services/sound_manager.h"

namespace tolvan {

void GameOverUI::onActivate() {
    level().end(Outcome::Won);
    listen(m_TaptoContinue->onClick, &GameOverUI::CountinueMethod);
    SoundManager::Instance->_PlayGameWonAudio();
    tween::fade(object().get<CanvasGroup>(), 1, 0.3f);
    m_Goodtext->setText("GOOD JOB");
    endPage().SetGameEndData(scoreTexts_);
    start(offerContinue());
}

Task GameOverUI::offerContinue() {
    // The report shows the stars and the server's answer, so it waits for both, though not for ever.
    constexpr double patience = 5;
    m_TaptoContinue->object().setActive(false);
    co_await until([] { return endPage().starsAwarded; });
    // Counted in real time from the award of the stars, not from activation: stars at second 12
    // give a deadline at second 17.
    const double deadline = gameTime().realNow() + patience;
    co_await until(
        [deadline] { return DataToBeSent::Instance->m_dataUploded || gameTime().realNow() > deadline; });

    m_TaptoContinue->object().setActive(true);
    // The pulse has no end of its own, so its handle is kept for `onDeactivate` to kill.
    m_MySeq = tween::fade(m_TaptoContinue->object().child("label").get<Text>(), 0, 1.5f,
                          {.ease = Ease::InQuad, .loops = tween::forever, .yoyo = true});
}

void GameOverUI::CountinueMethod() {
    SoundManager& sound = SoundManager::Instance;
    sound._StopLoopSound();
    sound._secondaryAudioSource->pause();
    sound.m_oneShotAudioSource->pause();
    object().setActive(false);
    m_GraphPanel->setActive(true);
}

} // namespace tolvan
