/*
 * Steps an image through a list of sprites by counting updates, and sets up objects with a
 * four-picture flame.
 */
#include "frame/effects/fire_bolt.h"

#include "engine/ui/widgets.h"

namespace tolvan {

void FireBolt::update() {
    // With four sprites, update 3 shows index 1 and update 12 comes round to index 0. An empty
    // list is skipped before the modulo could divide by zero.
    if (++frames_ % 3 == 0 && !m_fires.empty())
        object().get<Image>().sprite = m_fires[frames_ / 3 % m_fires.size()];
}

void addFlame(Object& object) {
    ui::image(object, "ui/flame_0");
    object.add<FireBolt>().m_fires = {"ui/flame_0", "ui/flame_1", "ui/flame_2", "ui/flame_3"};
}

} // namespace tolvan
