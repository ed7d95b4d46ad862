#include "games/percentage/chest.h"

namespace tolvan::percentage {

Chest addChest(Object& object) {
    Chest chest;
    ui::image(object.addChild("treasure").at(0, 190), "percentage/treasure");
    ui::image(object.addChild("body"), "percentage/chest");
    chest.lid = object.addChild("lid");
    ui::image(chest.lid->addChild("top").at(0, 230), "percentage/lid");
    Object& lock = object.addChild("lock");
    chest.lock = ui::image(lock, "percentage/lock", theme::blue);
    chest.slots = lock.addChild("answer").sized(780, 120);
    return chest;
}

} // namespace tolvan::percentage
