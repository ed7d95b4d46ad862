/*
 * Turns the moments around a question into timed sequences: a reset closes the lid and deals
 * again, while a celebrated question closes it, shows the stars, and then leads to the next
 * question or to the end of the level. The sequences are coroutines started from two events, and
 * they share the lid, the result panel and the board. A won level ends in an upload, which has to
 * finish before the panel's two buttons can be used.
 */
#include "games/cardalgebra/screen/zididu_box_ui.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/movement_controller.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/board/question_end.h"
#include "games/cardalgebra/board/question_handler.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {

ZididuBoxUI::ZididuBoxUI(Parts parts)
    : clock_(parts.clock), m_gameStart(parts.m_gameStart), lid_(parts.lid), result_(std::move(parts.result)),
      board_(parts.board), json_(parts.json), movement_(parts.movement), operations_(parts.operations),
      questions_(parts.questions), questionEnd_(parts.questionEnd), sound_(parts.sound) {}

// Both callers of upload first check that the level is won, so passed is set outright. The total
// is built afresh here, not added to an earlier one: sections of 20 and 35 in time_spent give 55.
void ZididuBoxUI::fillResultTree() const {
    GameData& result = resultTree();
    result.game_id = json_.DBM.id;
    result.sections = questionEnd_.m_sections;
    EndGameDataObject& whole = result.game_attempt_data;
    whole = {.displayed = true, .passed = true};
    for (const EndGameSection& section : result.sections) {
        const EndGameDataObject& part = section.section_attempt_data;
        whole.time_spent += part.time_spent;
        for (int EndGameMarks::*mark :
             {&EndGameMarks::alone_box, &EndGameMarks::minimum_steps, &EndGameMarks::minimum_cards})
            whole.marks.*mark = truncate(static_cast<double>(whole.marks.*mark) + part.marks.*mark);
    }
}

void ZididuBoxUI::onCreate() {
    claim(Instance, *this);
    // The stars still lie where they are to land. Their places must be saved now, because
    // showResult moves them all to one point below.
    for (const Object& star : result_.m_Stars)
        m_StartPos.push_back(star.position.xy());
    result_.m_Replay.onClick.add(*this, &ZididuBoxUI::_ReloadScene);
    result_.m_Done.onClick.add(*this, &ZididuBoxUI::_HomeButtonMethod);
}

void ZididuBoxUI::onActivate() {
    listen(operations_.onReset, [this] { start(_WaitAndresetQuestion()); });
    listen(questionEnd_.onCelebrated, [this](Verdict verdict) { start(_OnGameOverOpenPanel(verdict)); });
}

// This starts a task on each frame while both conditions hold. The flag in upload lets only the
// first one do any work.
void ZididuBoxUI::update() {
    // A child who leaves during the last celebration should not have to sit it out.
    if (level().won() && level().leaving())
        start(upload());
}

void ZididuBoxUI::_StartGame() {
    sound_._ButtonSound();
    lid_.m_idText.setNumber(ExtractGameStartPage::Instance->GameId);
    start(_FadeinOut(Fade::Out, m_gameStart));
    questions_._GenrateNewQuestion();
}

// Fading in returns as soon as the tween has started, so awaiting it doesn't wait for the fade.
// Fading out waits 0.3 s, longer than its 0.2 s tween, so the page is not switched off while still
// visible.
Task ZididuBoxUI::_FadeinOut(Fade type, Ref<CanvasGroup> page) {
    if (type == Fade::In) {
        page->object().setActive(true);
        page->alpha = 0;
        tween::fade(page, 1, 0.2f);
    } else {
        tween::fade(page, 0, 0.2f);
        co_await realSeconds(0.3f);
        page->object().setActive(false);
    }
}

// Unlike the way on after a result, this leaves m_curruntQuestion as it is. The board is cleared a
// second after the lid starts to close.
Task ZididuBoxUI::_WaitAndresetQuestion() {
    _SlideIn();
    movement_.setPhase(Phase::Dealing);
    operations_._OnResetQuestion();
    co_await realSeconds(1);
    board_._ResetOnGameOver();
    questions_._GenrateNewQuestion();
}

Task ZididuBoxUI::_OnGameOverOpenPanel(Verdict verdict) {
    co_await showResult(verdict);
    if (level().won()) {
        co_await finishLevel();
    } else {
        co_await clock_->untilResumed();
        // The number must go up before the next question is generated. The panel goes away only
        // after that.
        ++questions_.m_curruntQuestion;
        questions_._GenrateNewQuestion();
        result_.m_gameoverPanel.object().setActive(false);
    }
}

Task ZididuBoxUI::showResult(Verdict verdict) {
    // An earlier result may have left the stars landed at full size, so they are shrunk to nothing
    // and put back below first.
    for (Object& star : result_.m_Stars)
        star.at(0, -600).scaled(0);
    for (std::size_t i = 0; i < result_.m_pointStatus.size(); ++i)
        result_.m_pointStatus[i]->sprite = verdict.criteria().at(i) ? result_.m_true : result_.m_wrong;
    co_await realSeconds(0.2f);
    _SlideIn();
    co_await realSeconds(1);
    co_await clock_->untilResumed();

    co_await _FadeinOut(Fade::In, result_.m_gameoverPanel);
    sound_._PlayOneShotClip(ZididuSound::m_VictoryClip);
    co_await realSeconds(0.3f);
    log::debug("{} stars", verdict.stars());
    // Each star takes 0.4 s and the next waits for it: three stars start at 0, 0.4 and 0.8 s, and
    // the last lands at 1.2 s.
    for (int i = 0; i < verdict.stars(); ++i) {
        tween::move(result_.m_Stars.at(i), m_StartPos.at(i), 0.4f);
        tween::scale(result_.m_Stars.at(i), 1, 0.4f);
        sound_._PlayClipInSecondarySource(ZididuSound::m_starSound);
        co_await realSeconds(0.4f);
    }
    co_await realSeconds(2.5f);
}

Task ZididuBoxUI::finishLevel() {
    // The buttons appear at once but stay unusable until m_dataUploded is set. std::ref makes the
    // list hold the buttons themselves and not copies.
    for (Button& button : {std::ref(result_.m_Replay), std::ref(result_.m_Done)}) {
        button.interactable = false;
        button.object().setActive(true);
    }
    co_await realSeconds(2);
    co_await upload();
    co_await until([] { return DataToBeSent::Instance->m_dataUploded; });
    result_.m_Replay.interactable = result_.m_Done.interactable = true;
}

Task ZididuBoxUI::upload() {
    // The flag is not cleared again, so results go out once per component. If a leaving child
    // started the upload, finishLevel passes straight through here and waits for the data flag
    // instead.
    if (std::exchange(uploading_, true))
        co_return;
    fillResultTree();
    GameEndPage::_Notyfy_OnUploadJsonData();
    co_await realSeconds(0.5f);
    GameEndPage::_NotyfyOnCallEndGameAPI();
}

void ZididuBoxUI::_ReloadScene() {
    sound_._ButtonSound();
    level().restart();
}

void ZididuBoxUI::_HomeButtonMethod() {
    sound_._ButtonSound();
    level().goHome();
}

} // namespace tolvan::cardalgebra
