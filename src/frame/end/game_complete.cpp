/*
 * Runs the win page from its creation until the player leaves it. Creation ends the level as won
 * and sets three things going together: the end page's score sequence, the closing dialogue and
 * the celebration. When the dialogue is over its callback fades the page in and starts the stars,
 * which follow `starsAwarded` and `StarCount` on the shared end page. The continue button leads to
 * the graph panel, while the other two stop the looped audio and leave or restart the level.
 */
#include "frame/end/game_complete.h"

#include "engine/base/build.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "frame/dialogue/dialogue_system.h"
#include "frame/effects/won_effect.h"
#include "frame/end/closing_dialogue.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "frame/report/graph_controller.h"
#include "services/sound_manager.h"

namespace tolvan {
namespace {

void closeWithoutMusic() {
    SoundManager& sound = SoundManager::Instance;
    sound._PlayOneShotClip(sound.m_uiclosepopup);
    sound.m_loopedaudiosource->stop();
}

} // namespace

void GameComplete::onCreate() {
    level().end(Outcome::Won);
    m_nextbutton->onClick.add(*this, &GameComplete::_OnContinue);
    m_mainmenu->onClick.add(*this, &GameComplete::_Mainmenu);
    m_replay->onClick.add(*this, &GameComplete::_Replay);

    GraphController::Instance->_Ongameover();
    endPage().SetGameEndData(scoreTexts_);
    DialogueSystem::Instance->m_completeddialogue = true;
    playClosingDialogue(*this, ExtractGameStartPage::Instance->GSPM.success_character_discussion, "sucess",
                        [this] { _OnfinishDailogue(); });
    start(winAnimation());
}

void GameComplete::update() {
    // Replays the celebration alone; the score sequence and the dialogue are not started again.
    if (debugBuild && input().keyDown(Key::A))
        start(winAnimation());
}

Task GameComplete::winAnimation() {
    const int grade = rng().integer(2, 4);
    co_await seconds(0.3f);
    SoundManager::Instance->_PlaySuccessLoopedAudio();
    Object& cheer = scene().canvas().spawn(m_winobject);
    cheer.get<WonEffect>()._ChangeSpriteAcording(grade);
    cheer.at(0, screen().designSize().y / 5).setActive(true);
}

void GameComplete::_OnfinishDailogue() {
    tween::fade(object().get<CanvasGroup>(), 1, 0.3f);
    start(starEffect());
}

Task GameComplete::starEffect() {
    SoundManager& sound = SoundManager::Instance;
    co_await seconds(0.5f);
    // The dialogue can end before the score is counted up, and `StarCount` is final only once this
    // flag is set.
    co_await until([] { return endPage().starsAwarded; });
    sound._PlaySingleClip(sound.m_CollectingEffect, 0);
    for (int index = 0; index < std::ssize(m_stars); ++index) {
        Image& star = m_stars[index];
        // With a `StarCount` of 2 in a row of three, indexes 0 and 1 play their sound and keep
        // their sprite, and index 2 turns blank silently. All three still pop up.
        if (index < endPage().StarCount)
            sound._PlaySingleClip(sound.m_EachStar, 0);
        else
            star.sprite = m_blanksprite;
        tween::scale(star.object(), 1, 0.5f, {.ease = Ease::OutBounce});
        co_await seconds(0.5f);
        co_await nextFrame();
    }
}

void GameComplete::_OnContinue() {
    SoundManager::Instance->_PlayOneShotClip(SoundManager::Instance->m_uiclosepopup);
    // Keeps a second tap during the fade from opening the graph panel again.
    m_nextbutton->interactable = false;
    tween::fade(object().get<CanvasGroup>(), 0, 0.3f);
    GraphController::Instance->_OpenGraphPanel();
}

void GameComplete::_Mainmenu() {
    closeWithoutMusic();
    level().goHomeWithTrainingRecord();
}

void GameComplete::_Replay() {
    closeWithoutMusic();
    level().restart();
}

} // namespace tolvan
