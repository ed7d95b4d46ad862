/*
 * Builds a treasure chest from separate images and hands back the parts that callers change later.
 */
#include "games/percentage/chest.h"

namespace tolvan::percentage {

Chest addChest(Object& object) {
    ui::image(object.addChild("treasure").at(0, 190), "percentage/treasure");
    ui::image(object.addChild("body"), "percentage/chest");
    // The image sits 230 up inside this object, so moving the object from y 0 lifts the lid.
    Object& lid = object.addChild("lid");
    ui::image(lid.addChild("top").at(0, 230), "percentage/lid");
    Object& lock = object.addChild("lock");
    Image& image = ui::image(lock, "percentage/lock", theme::blue);
    return {.lid = lid, .lock = image, .slots = lock.addChild("answer").sized(780, 120)};
}

} // namespace tolvan::percentage
