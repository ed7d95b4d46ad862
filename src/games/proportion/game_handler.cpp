/*
 * Follows one swipe from press to release. The press picks a chunk, each update moves it along
 * with the finger, and the release either starts a turn or just lets go. While input is closed,
 * the update drops the chunk instead.
 */
#include "games/proportion/game_handler.h"

#include "engine/audio/audio.h"
#include "engine/scene/input.h"

#include <algorithm>

namespace tolvan::proportion {

GameHandler::GameHandler(Parts parts) : touches_(parts.touches), board_(parts.board) {}

void GameHandler::onActivate() {
    listen(touches_->_OnClick_Start_Event, &GameHandler::OnClick);
    listen(touches_->_OnClicke_End_Event, &GameHandler::OnClickEnd);
}

void GameHandler::update() {
    if (!touches_->open())
        letGo();
    else if (m_CurrunObjToRotate)
        m_CurrunObjToRotate->follow(input().world().x - m_StartPos.x);
}

void GameHandler::OnClick(Vec2 pos) {
    m_StartPos = pos;
    // The chunk with the shortest distance to the press wins. The column must not be empty, as
    // there is no smallest element then.
    m_CurrunObjToRotate = std::ranges::min(board_->chunks(), {}, [pos](const ChunkManager& chunk) {
        return (chunk.object().worldPosition() - pos).length();
    });
    audio().play(AudioClip("game/tick"));
}

void GameHandler::OnClickEnd(Vec2 pos) {
    // The chunk can be gone by now if input closed during the swipe, so a valid swipe alone is not
    // enough.
    if (const std::optional<Turn> turn = swipeBetween(m_StartPos, pos); turn && m_CurrunObjToRotate)
        start(Rotate(m_CurrunObjToRotate, *turn));
    letGo();
}

Task GameHandler::Rotate(Ref<ChunkManager> chunk, Turn turn) {
    touches_->m_InputEnable = false;
    co_await chunk->Rotate(turn);
    co_await realSeconds(0.01f);
    onTurned.raise();
}

void GameHandler::letGo() {
    // The member is emptied before the call, so letting go again does nothing.
    if (const Ref<ChunkManager> chunk = std::exchange(m_CurrunObjToRotate, nullptr))
        chunk->letGo();
}

} // namespace tolvan::proportion
