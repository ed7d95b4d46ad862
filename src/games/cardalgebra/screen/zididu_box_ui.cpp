#include "games/cardalgebra/screen/zididu_box_ui.h"

#include "engine/base/log.h"
#include "engine/tween/tween.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "games/cardalgebra/board/board.h"
#include "games/cardalgebra/board/operation_manager.h"
#include "games/cardalgebra/board/question_end.h"
#include "games/cardalgebra/board/question_handler.h"
#include "games/cardalgebra/screen/json_extractor.h"
#include "games/cardalgebra/screen/zididu_sound.h"

namespace tolvan::cardalgebra {
namespace {

void fillResultTree() {
    GameData& result = resultTree();
    result.game_id = JsonExtractor::Instance->DBM.id;
    result.sections = QuestionEnd::Instance->m_sections;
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

} // namespace

void ZididuBoxUI::onCreate() {
    claim(Instance, *this);
    for (const Object& star : m_Stars)
        m_StartPos.push_back(star.position.xy());
}

void ZididuBoxUI::update() {
    // A child who leaves during the last celebration should not have to sit it out.
    if (level().won() && level().leaving())
        start(upload());
}

void ZididuBoxUI::_StartGame() {
    ZididuSound::Instance->_ButtonSound();
    m_idText->setNumber(ExtractGameStartPage::Instance->GameId);
    start(_FadeinOut(Fade::Out, m_gameStart));
    QuestionHandler::Instance->_GenrateNewQuestion();
}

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

void ZididuBoxUI::slide(float distance, float logoAlpha) {
    constexpr float seconds = 0.7f;
    tween::moveY(m_UP, -distance, seconds);
    tween::moveY(m_Dowan, distance, seconds);
    tween::fade(m_Logo, logoAlpha, seconds);
}

Task ZididuBoxUI::_WaitAndresetQuestion() {
    _SlideIn();
    OperationManager::Instance->_OnResetQuestion();
    co_await realSeconds(1);
    Board::Instance->_ResetOnGameOver();
    QuestionHandler::Instance->_GenrateNewQuestion();
}

Task ZididuBoxUI::_OnGameOverOpenPanel(Verdict verdict) {
    co_await showResult(verdict);
    if (level().won()) {
        co_await finishLevel();
    } else {
        co_await clock_->untilResumed();
        ++QuestionHandler::Instance->m_curruntQuestion;
        QuestionHandler::Instance->_GenrateNewQuestion();
        m_gameoverPanel->object().setActive(false);
    }
}

Task ZididuBoxUI::showResult(Verdict verdict) {
    for (Object& star : m_Stars)
        star.at(0, -600).scaled(0);
    for (std::size_t i = 0; i < m_pointStatus.size(); ++i)
        m_pointStatus[i]->sprite = verdict.criteria().at(i) ? m_true : m_wrong;
    co_await realSeconds(0.2f);
    _SlideIn();
    co_await realSeconds(1);
    co_await clock_->untilResumed();

    co_await _FadeinOut(Fade::In, m_gameoverPanel);
    ZididuSound::Instance->_PlayOneShotClip(ZididuSound::m_VictoryClip);
    co_await realSeconds(0.3f);
    log::debug("{} stars", verdict.stars());
    for (int i = 0; i < verdict.stars(); ++i) {
        tween::move(m_Stars.at(i), m_StartPos.at(i), 0.4f);
        tween::scale(m_Stars.at(i), 1, 0.4f);
        ZididuSound::Instance->_PlayClipInSecondarySource(ZididuSound::m_starSound);
        co_await realSeconds(0.4f);
    }
    co_await realSeconds(2.5f);
}

Task ZididuBoxUI::finishLevel() {
    for (Button& button : {m_Replay, m_Done}) {
        button.interactable = false;
        button.object().setActive(true);
    }
    co_await realSeconds(2);
    co_await upload();
    co_await until([] { return DataToBeSent::Instance->m_dataUploded; });
    m_Replay->interactable = m_Done->interactable = true;
}

Task ZididuBoxUI::upload() {
    if (std::exchange(uploading_, true))
        co_return;
    fillResultTree();
    GameEndPage::_Notyfy_OnUploadJsonData();
    co_await realSeconds(0.5f);
    GameEndPage::_NotyfyOnCallEndGameAPI();
}

void ZididuBoxUI::_ReloadScene() {
    ZididuSound::Instance->_ButtonSound();
    level().restart();
}

void ZididuBoxUI::_HomeButtonMethod() {
    ZididuSound::Instance->_ButtonSound();
    level().goHome();
}

} // namespace tolvan::cardalgebra
