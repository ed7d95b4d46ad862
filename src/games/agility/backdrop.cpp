/*
 * Builds the sky with its scrolling tiles and drifting passers-by, and fades it in over the
 * landscape and out again. buildBackdrop() collects the moving parts in Layers and hands them to
 * the Backdrop, which passes each change of pace on to them. Tiles and passers-by move only while
 * playStatus() holds. The tiles are also scaled by the shared speedMultipliyer, which the
 * passers-by ignore.
 */
#include "games/agility/backdrop.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/widgets.h"
#include "frame/effects/move_bg.h"
#include "frame/level/extract_game_start_page.h"

#include <cmath>

namespace tolvan::agility {
namespace {

/// Far below the screen, which leaves a while between one passer-by and the next.
constexpr float recycleHeight = -34.5f;

/// What the backdrop is made of, gathered as it is built.
struct Layers {
    const AgilityGlobleVariables& state;
    std::vector<Ref<OffsetBackgroubnd>> tiles{};
    std::vector<Ref<ObjectSpwaner>> passersBy{};
};

Image& addTiles(Object& backdrop, Layers& layers, const std::string& name, Sprite tile, float speed) {
    Object& object = backdrop.addChild(name).stretched();
    layers.tiles.push_back(object.add<OffsetBackgroubnd>(layers.state, speed));
    Image& image = object.add<Image>(std::move(tile));
    image.fit = Image::Fit::Tile;
    return image;
}

// Needs at least one name, since pick() draws from the children. They start inactive, and pick()
// shows one of them.
void addPassersBy(Object& backdrop, Layers& layers, std::initializer_list<const char*> names,
                  ObjectSpwaner::Parts parts) {
    Object& object = backdrop.addChild("scenery");
    for (const std::string name : names)
        ui::image(object.addChild(name).inactive(), "agility/" + name);
    layers.passersBy.push_back(object.add<ObjectSpwaner>(parts));
}

/// The same light as on the landscape below.
Sprite skyFor(std::string_view mode) {
    // A mode other than the two named here gets the noon sky.
    return mode == "introduction" ? "agility/sky.morning"
           : mode == "practice"   ? "agility/sky.dusk"
                                  : "agility/sky.noon";
}

} // namespace

void OffsetBackgroubnd::update() {
    if (!state_.playStatus())
        return;
    // Summed frame by frame, so that neither a boost nor a pause makes the picture jump.
    float& offset = object().get<Image>().textureOffset.y;
    // The picture repeats after a whole tile, so the wrap cannot be seen: an offset of 1.04 goes
    // on as 0.04.
    offset = std::fmod(offset + scrollSpeed * state_.speedMultipliyer * gameTime().delta(), 1.f);
}

ObjectSpwaner::ObjectSpwaner(const Parts& parts)
    : state_(parts.state), randomMinPosition(parts.randomMinPosition),
      randomMaxPosition(parts.randomMaxPosition), minScale(parts.minScale), maxScale(parts.maxScale),
      minOpacity(parts.minOpacity), maxOpacity(parts.maxOpacity), xSpeed(parts.xSpeed), ySpeed(parts.ySpeed) {
}

void ObjectSpwaner::onStart() {
    pick();
}

void ObjectSpwaner::update() {
    if (!state_.playStatus())
        return;
    const Vec3 place = shown_->worldPosition() + Vec3{xSpeed, ySpeed} * gameTime().delta();
    shown_->setWorldPosition(place);
    // A flyer that starts at height 7 and sinks 1.8 units a second covers 41.5 units, so the next
    // one comes after about 23 seconds.
    if (place.y <= recycleHeight) {
        shown_->setActive(false);
        pick();
    }
}

// The same child may come up twice running. The old one is hidden before this call, and the new
// one is shown only after its place, size and opacity are set.
void ObjectSpwaner::pick() {
    shown_ = object().child(rng().integer(0, object().childCount()));
    shown_->setWorldPosition({rng().real(randomMinPosition.x, randomMaxPosition.x),
                              rng().real(randomMinPosition.y, randomMaxPosition.y)});
    shown_->scaled(rng().real(minScale, maxScale));
    shown_->get<Image>().color.a = rng().real(minOpacity, maxOpacity);
    shown_->setActive(true);
}

Backdrop::Backdrop(Parts parts)
    : CanvasGroup(0), sky_(parts.sky), landscape_(parts.landscape), obg(std::move(parts.obg)),
      os(std::move(parts.os)) {}

// The landscape goes only when the fade has ended, after 0.55 + 0.6 = 1.15 seconds. Any sooner,
// and the half-clear sky would have nothing behind it.
void Backdrop::ascend() {
    // A landscape that cannot be seen need not be drawn.
    tween::fade(*this, 1, 0.6f, {.delay = 0.55f, .then = [this] { landscape_->setEnabled(false); }});
}

void Backdrop::descend() {
    // Has to come before the fade, which uncovers the landscape bit by bit.
    landscape_->setEnabled(true);
    tween::fade(*this, 0, 0.7f);
}

// The landscape is not part of the backdrop, so it must not stay switched off when the backdrop
// goes away in mid-flight.
void Backdrop::onDeactivate() {
    if (landscape_)
        landscape_->setEnabled(true);
}

// The parts keep only their current speed, so they get the ratio of new to old: from 1 to 3 they
// are multiplied by 3, back to 1 by a third, and a repeated factor changes nothing. A factor of 0
// must not be passed, as the speeds could not be recovered from it and the next call would divide
// by it.
void Backdrop::setHaste(float factor) {
    const float change = factor / std::exchange(haste_, factor);
    for (OffsetBackgroubnd& tiles : obg)
        tiles.hasten(change);
    for (ObjectSpwaner& spawner : os)
        spawner.hasten(change);
}

Backdrop& buildBackdrop(Object& object, Image& landscape, const AgilityGlobleVariables& state) {
    Layers layers{.state = state};
    // The noon sky stands in until _OnThemeUpdated names a mode.
    Image& sky = addTiles(object, layers, "sky", skyFor("learning"), 0.06f);
    addTiles(object, layers, "stars", "agility/stars", 0.05f);

    Object& sun = object.addChild("sun").at(330, 660);
    ui::image(sun, "agility/sun");
    sun.add<MoveBG>(scene().camera(), 0.7f);

    const ObjectSpwaner::Parts passer{
        .state = state, .randomMinPosition = {-1.9f, 7}, .randomMaxPosition = {1.9f, 13}, .minScale = 0.7f};
    ObjectSpwaner::Parts craft = passer;
    craft.maxScale = 0.9f;
    craft.xSpeed = 0.08f;
    craft.ySpeed = -1.1f;
    addPassersBy(object, layers, {"balloon", "airship"}, craft);
    ObjectSpwaner::Parts flyers = passer;
    flyers.xSpeed = 0.15f;
    flyers.ySpeed = -1.8f;
    addPassersBy(object, layers, {"birds", "kite"}, flyers);
    // Two separate spawners, so two clouds can be in the air at once, the faster one overtaking
    // the other.
    for (const float speed : {-2.1f, -2.9f}) {
        ObjectSpwaner::Parts clouds = passer;
        clouds.minOpacity = 0.5f;
        clouds.maxOpacity = 0.85f;
        clouds.ySpeed = speed;
        addPassersBy(object, layers, {"cloud"}, clouds);
    }

    // The lists are moved out of `layers` here, so each tile layer and spawner must have been
    // added by now, or setHaste() would not reach it.
    Backdrop& backdrop = object.add<Backdrop>(Backdrop::Parts{.sky = sky,
                                                              .landscape = landscape,
                                                              .obg = std::move(layers.tiles),
                                                              .os = std::move(layers.passersBy)});
    ExtractGameStartPage::_OnThemeUpdated.add(
        backdrop, [&sky](const std::string&, const std::string& mode) { sky.sprite = skyFor(mode); });
    return backdrop;
}

} // namespace tolvan::agility
