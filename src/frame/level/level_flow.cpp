#include "frame/level/level_flow.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "home/training_record.h"
#include "services/scene_names.h"

#include <algorithm>

namespace tolvan {

bool LevelFlow::end(Outcome outcome) {
    if (ended())
        return false;
    outcome_ = outcome;
    onEnded.raise(outcome);
    return true;
}

void LevelFlow::goHome() {
    start(leave(sceneName::main, Training::IfWon));
}

void LevelFlow::goHomeWithTrainingRecord() {
    start(leave(sceneName::main, Training::Always));
}

void LevelFlow::restart() {
    start(leave(scene().name(), Training::Skip));
}

Task LevelFlow::leave(std::string destination, Training training) {
    if (std::exchange(leaving_, true))
        co_return;
    const bool counts = won() && !ExtractGameStartPage::Instance->m_introduction;
    if (counts)
        co_await awaitUpload();
    // Written here alone, so that no way home after a win can leave the day's training behind.
    if (training == Training::Always || (training == Training::IfWon && counts))
        recordTrainingGame(GameEndPage::Instance->StarCount);
    scene().load(destination);
}

Task LevelFlow::awaitUpload() {
    // The child learns whether the result was saved, and the map should show the new stars. A slow line
    // is given its chance, but a child who has asked to leave is not kept for ever.
    constexpr double longestEnding = 40;
    constexpr double patience = 20;
    constexpr float secondsToRead = 3;
    DataToBeSent& result = DataToBeSent::Instance;
    if (result.m_dataUploded)
        co_return;
    const double since = gameTime().realNow();
    const auto givingUp = [&] {
        return result.sentAt ? std::max(*result.sentAt, since) + patience : since + longestEnding;
    };
    while (!result.m_dataUploded && gameTime().realNow() < givingUp()) {
        savingSheet_->setActive(true);
        // An open note would hold the ending up for ever.
        gameTime().scale = 1;
        co_await nextFrame();
    }
    if (result.m_dataUploded && !result.uploadFailed())
        co_return;
    result.uploadGivenUp = true;
    savingSheet_->child("star").setActive(false);
    savingSheet_->child("message").setActive(false);
    savingSheet_->child("not saved").setActive(true);
    co_await realSeconds(secondsToRead);
}

} // namespace tolvan
