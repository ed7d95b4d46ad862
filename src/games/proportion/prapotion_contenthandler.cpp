/*
 * Runs the game from the play button to the end page. Each finished turn leads to
 * `CheckForAnsewr`, which compares the faces in front and goes on to either `miss` or `match`. A
 * miss gives the input back, while a match scores the set and then carries on, brings the next
 * section or ends the level. Time is counted only while the touches are open, so judging and
 * effects cost the player none.
 */
#include "games/proportion/prapotion_contenthandler.h"

#include "frame/end/game_end_page.h"
#include "frame/level/level_flow.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace tolvan::proportion {
namespace {

constexpr int missesBeforeHints = 10;

} // namespace

PrapotionContenthandler::PrapotionContenthandler(const Parts& parts)
    : frame(parts.frame), menu(parts.menu), touches(parts.touches), board(parts.board), effect(parts.effect),
      hud(parts.hud), timer(parts.timer), m_rotateClip(parts.m_rotateClip) {}

void PrapotionContenthandler::onActivate() {
    listen(frame.play->onClick, &PrapotionContenthandler::onPlay);
    listen(touches->onResumed, [this] { blinkStopped_ = false; });
    listen(GameEndPage::_UploadJsonDataNow, [this] { results_.UploadJsonScoreOnGameOver(); });
}

void PrapotionContenthandler::update() {
    // The countdown does not exist until `onPlay` has made it, so the touches must not open before
    // then.
    if (touches->open())
        TimerImageFillerProcess();
    touches->read();
}

void PrapotionContenthandler::onPlay() {
    countdown_.emplace(Countdown::Parts{
        .clock = frame.clock,
        .bar = timer,
        .blinkWhile =
            [this] {
                // It stops when the child may not turn a chunk, and then waits for the end of a pause.
                if (!touches->open())
                    blinkStopped_ = true;
                return !blinkStopped_;
            },
    });
    countdown_->start(scoreRules().limiter.time.per_game);
    m_ToWinAnswerCount = truncate(scoreRules().limiter.questions);
    hud->CompleteFaceCountTextData(0, m_ToWinAnswerCount);
    // The game starts last, when the countdown and the win count are already set.
    menu->Startgame();
}

void PrapotionContenthandler::FindFacingDirection() {
    SoundManager::Instance->_PlayOneShotClip(m_rotateClip);
    start(CheckForAnsewr());
}

// The hint texts are renewed on every turn, before judging, so that hints popping up in `miss`
// belong to the faces now in front.
Task PrapotionContenthandler::CheckForAnsewr() {
    int row = 0;
    for (const ChunkManager& chunk : board->chunks())
        hud->HintTextSetup(chunk.front().hint(), row++);
    const std::optional<std::string> key = board->setInFront();
    // A set that was already found is treated as a miss and counts towards the hints.
    const bool isNew = key && std::ranges::count(results_.faces(), *key, &PropotionFaces::key) == 0;
    return isNew ? match(*key) : miss();
}

Task PrapotionContenthandler::miss() {
    // The tenth miss in a row shows the hints and starts the count afresh, so the next showing
    // takes ten more.
    if (++TrialCounter == missesBeforeHints) {
        TrialCounter = 0;
        hud->HintPopUp();
    }
    co_await realSeconds(0.01f);
    touches->m_InputEnable = true;
}

Task PrapotionContenthandler::match(std::string key) {
    TrialCounter = 0;
    // The set has to be recorded first, because the score, the count and the sets to go are all
    // read back from the results.
    results_.UpdateJsonScoreOnFaceComplete(std::move(key), truncate(scoreRules().marks.normal.attempt));
    frame.score->countTo(results_.score());
    hud->CompleteFaceCountTextData(results_.sets(), m_ToWinAnswerCount);
    hud->HideHint();
    for (const ChunkManager& chunk : board->chunks())
        chunk.front().light();
    effect->OnCompleteAnimation(board->chunks().back()->object().worldPosition());

    const int setsToGo = board->section().faceCount() - static_cast<int>(results_.faces().size());
    // The win count is checked before the sets left, so reaching it ends the level even halfway
    // through a section. Input stays off on this path.
    if (results_.sets() >= m_ToWinAnswerCount) {
        level().end(Outcome::Won);
        finish();
    } else if (setsToGo > 0) {
        hud->SetsToGoAnimaton(setsToGo);
        co_await realSeconds(2);
        touches->m_InputEnable = true;
    } else if (!board->atLastSection()) {
        co_await realSeconds(4);
        co_await StartSecondSection();
    } else {
        // Running out of sets short of the win count is a win too.
        level().end(Outcome::Won);
        co_await realSeconds(4);
        finish();
    }
}

Task PrapotionContenthandler::StartSecondSection() {
    // This must come before the next section is brought in, while the board still gives the id of
    // the finished one.
    results_.UpdateScoreOnSectionComplete(board->section().sectionid);
    co_await menu->bringNextSection();
}

void PrapotionContenthandler::TimerImageFillerProcess() {
    // The frame's time is added before the countdown is checked, so the frame in which time runs
    // out is counted too.
    results_.addTime(frame.clock->delta());
    if (countdown_->tick()) {
        touches->m_InputEnable = false;
        level().end(Outcome::Lost);
        finish();
    }
}

// Closes the section in play, finished or not, before the score is handed over. The final task is
// started on the menu and not on this component.
void PrapotionContenthandler::finish() {
    results_.UpdateScoreOnSectionComplete(board->section().sectionid);
    menu->start(menu->OnGameOver(results_.score(), countdown_->left()));
}

} // namespace tolvan::proportion
