/*
 * Turns a failed content check into a refused level: require() throws, and readLevelContent()
 * catches that and any other standard exception from the reader. Listeners are notified only after
 * the reader has returned normally, outside the try block.
 */
#include "frame/level/level_content.h"

#include "engine/base/log.h"
#include "frame/level/menu_controller.h"

namespace tolvan {

void require(bool condition, std::string_view otherwise) {
    if (!condition)
        throw UnplayableContent(std::string(otherwise));
}

bool readLevelContent(const std::function<void()>& reader) {
    try {
        require(ExtractGameStartPage::Instance->GSPM.score_algo.has_value(), "it has no score rules");
        reader();
    } catch (const std::exception& error) {
        log::warning("the level cannot be played: {}", error.what());
        MenuController::Instance->refuseLevel();
        return false;
    }
    ExtractGameStartPage::_Notyfy_OnLocalJsonDataAssign();
    return true;
}

} // namespace tolvan
