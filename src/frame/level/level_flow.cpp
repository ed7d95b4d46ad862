#include "frame/level/level_flow.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "frame/end/data_to_be_sent.h"
#include "frame/end/game_end_page.h"
#include "home/training_record.h"
#include "services/scene_names.h"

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
    // The map should already show the new stars, so the answer is worth a short wait. A request that
    // takes longer goes on behind the next scene.
    constexpr double longestAnswer = 3;
    constexpr double longestEnding = 40;
    const DataToBeSent& result = DataToBeSent::Instance;
    const double since = gameTime().realNow();
    while (!result.m_dataUploded &&
           gameTime().realNow() < (result.sentAt ? *result.sentAt + longestAnswer : since + longestEnding)) {
        savingSheet->setActive(true);
        // An open note would hold the ending up for ever.
        gameTime().scale = 1;
        co_await nextFrame();
    }
}

} // namespace tolvan
