#include "games/agility/backdrop.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/move_bg.h"
#include "frame/level/extract_game_start_page.h"
#include "games/agility/agility_game_manager.h"
#include "games/agility/agility_globle_variables.h"

#include <cmath>

namespace tolvan::agility {
namespace {

/// Far below the screen, which leaves a while between one passer-by and the next.
constexpr float recycleHeight = -34.5f;

Image& addTiles(Backdrop& backdrop, const std::string& name, Sprite tile, float speed) {
    Object& object = backdrop.object().addChild(name).stretched();
    backdrop.obg.push_back(object.add<OffsetBackgroubnd>(speed));
    Image& image = object.add<Image>(std::move(tile));
    image.fit = Image::Fit::Tile;
    return image;
}

ObjectSpwaner& addPassersBy(Backdrop& backdrop, std::initializer_list<const char*> names, Vec2 speed) {
    Object& object = backdrop.object().addChild("scenery");
    for (const std::string name : names)
        ui::image(object.addChild(name).inactive(), "agility/" + name);
    ObjectSpwaner& spawner = object.add<ObjectSpwaner>();
    spawner.randomMinPosition = {-1.9f, 7};
    spawner.randomMaxPosition = {1.9f, 13};
    spawner.minScale = 0.7f;
    spawner.xSpeed = speed.x;
    spawner.ySpeed = speed.y;
    backdrop.os.push_back(spawner);
    return spawner;
}

/// The same light as on the landscape below.
Sprite skyFor(std::string_view mode) {
    return mode == "introduction" ? "agility/sky.morning"
           : mode == "practice"   ? "agility/sky.dusk"
                                  : "agility/sky.noon";
}

} // namespace

void OffsetBackgroubnd::update() {
    if (!manager().playStatus())
        return;
    // Summed frame by frame, so that neither a boost nor a pause makes the picture jump.
    float& offset = object().get<Image>().textureOffset.y;
    offset = std::fmod(offset + scrollSpeed * state().speedMultipliyer * gameTime().delta(), 1.f);
}

void ObjectSpwaner::onStart() {
    pick();
}

void ObjectSpwaner::update() {
    if (!manager().playStatus())
        return;
    const Vec3 place = shown_->worldPosition() + Vec3{xSpeed, ySpeed} * gameTime().delta();
    shown_->setWorldPosition(place);
    if (place.y <= recycleHeight) {
        shown_->setActive(false);
        pick();
    }
}

void ObjectSpwaner::pick() {
    shown_ = object().child(rng().integer(0, object().childCount()));
    shown_->setWorldPosition({rng().real(randomMinPosition.x, randomMaxPosition.x),
                              rng().real(randomMinPosition.y, randomMaxPosition.y)});
    shown_->scaled(rng().real(minScale, maxScale));
    shown_->get<Image>().color.a = rng().real(minOpacity, maxOpacity);
    shown_->setActive(true);
}

void Backdrop::ascend() {
    // A landscape that cannot be seen need not be drawn.
    tween::fade(*this, 1, 0.6f, {.delay = 0.55f, .then = [this] { landscape->setEnabled(false); }});
}

void Backdrop::descend() {
    landscape->setEnabled(true);
    tween::fade(*this, 0, 0.7f);
}

void Backdrop::onDeactivate() {
    if (landscape)
        landscape->setEnabled(true);
}

void Backdrop::setHaste(float factor) {
    const float change = factor / std::exchange(haste_, factor);
    for (OffsetBackgroubnd& tiles : obg)
        tiles.scrollSpeed *= change;
    for (ObjectSpwaner& spawner : os)
        spawner.ySpeed *= change;
}

Backdrop& buildBackdrop(Object& object, Image& landscape) {
    Backdrop& backdrop = object.add<Backdrop>();
    backdrop.landscape = landscape;
    backdrop.sky = addTiles(backdrop, "sky", skyFor("learning"), 0.06f);
    ExtractGameStartPage::_OnThemeUpdated.add(
        backdrop,
        [&backdrop](const std::string&, const std::string& mode) { backdrop.sky->sprite = skyFor(mode); });
    addTiles(backdrop, "stars", "agility/stars", 0.05f);

    Object& sun = object.addChild("sun").at(330, 660);
    ui::image(sun, "agility/sun");
    sun.add<MoveBG>(scene().camera(), 0.7f);

    addPassersBy(backdrop, {"balloon", "airship"}, {0.08f, -1.1f}).maxScale = 0.9f;
    addPassersBy(backdrop, {"birds", "kite"}, {0.15f, -1.8f});
    for (const float speed : {-2.1f, -2.9f}) {
        ObjectSpwaner& clouds = addPassersBy(backdrop, {"cloud"}, {0, speed});
        clouds.minOpacity = 0.5f;
        clouds.maxOpacity = 0.85f;
    }
    return backdrop;
}

} // namespace tolvan::agility
