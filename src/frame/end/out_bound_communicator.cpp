/*
 * Sends the pruned result tree when the end-game event is raised, then passes the answer on
 * through `DataToBeSent`, the failure notice and a second event.
 */
#include "frame/end/out_bound_communicator.h"

#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"

namespace tolvan {

void OutBoundCommunicator::onActivate() {
    listen(GameEndPage::_CallEndGameAPI, &OutBoundCommunicator::_UploadData);
}

Task OutBoundCommunicator::UploadData() {
    co_await seconds(1);
    DataToBeSent::Instance->sentAt = gameTime().realNow();
    // The tree is read after the one-second wait, so marks written during it are still sent.
    start(ApiHelper::downloadAPIDataAuthWithPerameter(
        ApiHelper::RESULT, _dataValidator.prune(resultTree()).print(),
        [this](const ApiHelper::Answer& answer) { onAnswer(answer); },
        [result = DataToBeSent::Instance] { return result && result->uploadGivenUp; }));
}

void OutBoundCommunicator::onAnswer(const ApiHelper::Answer& answer) {
    DataToBeSent& result = DataToBeSent::Instance;
    // An error status is a failure whatever its body says, and the readers take it for no answer.
    result.GameEndDataResponce = answer.failed ? "" : answer.text;
    // Set for a failed answer too, since `GameOverUI` waits for an answer of either kind.
    result.m_dataUploded = true;
    failureNotice_->setActive(result.uploadFailed());
    // Raised last, so that listeners find the response, the flag and the notice up to date.
    GameEndPage::_OnGameEndDataReceved.raise();
}

} // namespace tolvan
