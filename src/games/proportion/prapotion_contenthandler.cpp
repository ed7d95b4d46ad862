#include "games/proportion/prapotion_contenthandler.h"

#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "frame/end/game_end_page.h"
#include "frame/hints/hint_controller.h"
#include "frame/level/level_flow.h"
#include "frame/level/menu_controller.h"
#include "frame/level/pause_ui.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::proportion {
namespace {

constexpr int missesBeforeHints = 10;

} // namespace

void PrapotionContenthandler::onActivate() {
    listen(frame.play->onClick, &PrapotionContenthandler::Startgame);
    listen(swipes->onTurned, &PrapotionContenthandler::FindFacingDirection);
    listen(touches->onResumed, [this] { m_StartSequence = false; });
    listen(GameEndPage::_UploadJsonDataNow, [this] { results_.UploadJsonScoreOnGameOver(); });
}

void PrapotionContenthandler::update() {
    if (touches->open())
        TimerImageFillerProcess();
}

void PrapotionContenthandler::Startgame() {
    m_TotalTime = scoreRules().limiter.time.per_game;
    m_ToWinAnswerCount = truncate(scoreRules().limiter.questions);
    board->StartGameGenration(section());
    tween::fade(boardGroup, 1, 0.3f);
    hud->InGameUITextSetup(board->chunks());
    hud->CompleteFaceCountTextData(0, m_ToWinAnswerCount);
    start(EnableInput());
}

Task PrapotionContenthandler::EnableInput() {
    co_await realSeconds(0.4f);
    co_await board->scramble();
    co_await realSeconds(0.2f);
    co_await untilResumed();
    const TaskHandle instruction = hud->start(hud->InstructionAnimation());
    if (prepareHint())
        co_await showHint();
    else
        co_await instruction;
    touches->m_InputEnable = true;
}

bool PrapotionContenthandler::prepareHint() {
    hints().m_hintstructure = section().blocks.back().hint_structure;
    return hintMode() == GameHintMode::introduction && !hints()._HintAvailable();
}

Task PrapotionContenthandler::showHint() {
    co_await untilResumed();
    hints()._OpenHint();
    while (hints().isOpen())
        co_await nextFrame();
}

void PrapotionContenthandler::FindFacingDirection() {
    SoundManager::Instance->_PlayOneShotClip(m_rotateClip);
    int row = 0;
    for (const ChunkManager& chunk : board->chunks())
        hud->HintTextSetup(chunk.front().m_MyHint, row++);
    start(newSetInFront() ? match() : miss());
}

bool PrapotionContenthandler::newSetInFront() const {
    const std::string& key = board->chunks().front()->front().m_Key;
    return std::ranges::count(results_.faces(), key, &PropotionFaces::key) == 0 &&
           std::ranges::all_of(board->chunks(),
                               [&key](const ChunkManager& chunk) { return chunk.front().m_Key == key; });
}

Task PrapotionContenthandler::miss() {
    if (++TrialCounter == missesBeforeHints) {
        TrialCounter = 0;
        hud->HintPopUp();
    }
    co_await realSeconds(0.01f);
    touches->m_InputEnable = true;
}

Task PrapotionContenthandler::match() {
    TrialCounter = 0;
    results_.UpdateJsonScoreOnFaceComplete(board->chunks().front()->front().m_Key,
                                           truncate(scoreRules().marks.normal.attempt));
    frame.score->countTo(results_.score());
    hud->CompleteFaceCountTextData(results_.sets(), m_ToWinAnswerCount);
    hud->HideHint();
    for (const ChunkManager& chunk : board->chunks())
        chunk.front().light();
    effect->OnCompleteAnimation(board->chunks().back()->object().worldPosition());

    const int setsToGo = section().faceCount() - static_cast<int>(results_.faces().size());
    if (results_.sets() >= m_ToWinAnswerCount) {
        level().end(Outcome::Won);
        co_await OnGameOver();
    } else if (setsToGo > 0) {
        hud->SetsToGoAnimaton(setsToGo);
        co_await realSeconds(2);
        touches->m_InputEnable = true;
    } else if (m_CurruntSection + 1 < std::ssize(content->sections)) {
        co_await realSeconds(4);
        co_await StartSecondSection();
    } else {
        // Running out of sets short of the win count is a win too.
        level().end(Outcome::Won);
        co_await realSeconds(4);
        co_await OnGameOver();
    }
}

Task PrapotionContenthandler::StartSecondSection() {
    results_.UpdateScoreOnSectionComplete(section().sectionid);
    ++m_CurruntSection;
    co_await board->GenrateSectionTwo(section());
    hud->InGameUITextSetup(board->chunks());
    co_await realSeconds(hintMode() == GameHintMode::introduction ? 2 : 1.5f);
    if (prepareHint())
        co_await showHint();
    touches->m_InputEnable = true;
}

void PrapotionContenthandler::TimerImageFillerProcess() {
    m_TotalTime -= gameTime().delta();
    results_.addTime(gameTime().delta());
    const float m_Percentage = m_TotalTime > 0 ? m_TotalTime / scoreRules().limiter.time.per_game : 0;
    timer.show(m_Percentage);
    if (m_Percentage < 0.1f && !std::exchange(m_StartSequence, true))
        timer.blink->blinkWhile([touches = touches] { return touches->open(); });
    if (m_TotalTime <= 0) {
        touches->m_InputEnable = false;
        level().end(Outcome::Lost);
        start(OnGameOver());
    }
}

Task PrapotionContenthandler::OnGameOver() {
    results_.UpdateScoreOnSectionComplete(section().sectionid);
    GameEndPage& end = endPage();
    end.TimeRemaining = truncate(m_TotalTime);
    end.m_gamescorecount = results_.score();
    end.m_gameoverByTime = !level().won();
    end.GetBONUSPoints();
    m_BONUSText->show(bonusText({{"TIME REMAINING BONUS + ", end.m_RemaningTimePoints}}), 0.3f);
    co_await realSeconds(2);
    board->dropChunks();
    co_await realSeconds(1);
    (level().won() ? frame.winPage : frame.lossPage)->setActive(true);
    tween::fade(boardGroup, 0, 0.3f);
}

} // namespace tolvan::proportion
