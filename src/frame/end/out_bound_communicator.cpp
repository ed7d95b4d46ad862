#include "frame/end/out_bound_communicator.h"

#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "services/api_helper.h"

namespace tolvan {

void OutBoundCommunicator::onActivate() {
    listen(GameEndPage::_CallEndGameAPI, &OutBoundCommunicator::_UploadData);
}

Task OutBoundCommunicator::UploadData() {
    co_await seconds(1);
    DataToBeSent::Instance->sentAt = gameTime().realNow();
    start(ApiHelper::downloadAPIDataAuthWithPerameter(
        ApiHelper::RESULT, _dataValidator.prune(resultTree()).print(),
        [this](const std::string& answer) { onAnswer(answer); }));
}

void OutBoundCommunicator::onAnswer(const std::string& answer) {
    DataToBeSent& result = DataToBeSent::Instance;
    result.GameEndDataResponce = answer;
    result.m_dataUploded = true;
    failureNotice->setActive(result.uploadFailed());
    GameEndPage::_OnGameEndDataReceved.raise();
}

} // namespace tolvan
