/*
 * Assembles balloons from pictures, a collider, a body and the air, and changes their looks during
 * play. drawBalloon makes the picture alone, and buildBalloon adds the physics and the
 * BalloonModal on top. The methods find the parts again by the child names "Text", "Selected" and
 * "Power", so those names must match on both sides. Small looping animations move the rope, ring
 * and badge.
 */
#include "games/inversion/balloon.h"

#include "engine/physics/physics.h"
#include "engine/tween/animation.h"
#include "engine/ui/widgets.h"
#include "games/inversion/air.h"

#include <cmath>

namespace tolvan::inversion {
namespace {

// Used both when the ring is drawn and each time it is shown, so that it starts from the same
// scale.
constexpr float ringRestScale = 1.15f;

// Each pose should look the same at moments 0 and 1, or the loop jumps. The ring's full turn of
// 360 degrees and wave, which is 0 at both ends, keep to this.
void loop(Object& object, float seconds, void (*pose)(Object&, float moment)) {
    object.add<Animation>().add({"loop", seconds, pose, true}).playOnActivation = true;
}

float wave(float moment) {
    return std::sin(2 * pi * moment);
}

} // namespace

void BalloonModal::resize(float size, float seconds) {
    // A growth still under way would go on pulling the size towards its old goal.
    growth_.kill();
    growth_ = tween::resize(object(), {size, size}, seconds, {.ease = Ease::OutElastic});
    object().get<CircleCollider>().radius = size / 2 - 10;
}

// Adds a new badge on each call, so a balloon should be given a power only once.
void BalloonModal::givePower(Power power) {
    powerid = power;
    // On the rim, since a press on the badge misses the balloon.
    Object& badge = object().addChild("Power").anchored({0.85f, 0.17f});
    badge.onLayer(layer::canvas + 1).tag = "Power";
    ui::image(badge, badgeOf(power));
    // The radius comes from the badge's size, which is not set here, so the image goes on first.
    // As a trigger the badge does not push other balloons.
    badge.add<CircleCollider>(badge.size().x / 2 - 6).isTrigger = true;
    loop(badge, 1.2f, [](Object& icon, float moment) { icon.scaled(1 + 0.07f * wave(moment)); });
}

// Fades the skin and the word only; the rope, ring and badge keep their own opacity.
void BalloonModal::setOpacity(float alpha) {
    object().get<Image>().color.a = alpha;
    object().child("Text").get<Text>().color.a = alpha;
}

void BalloonModal::showRing(bool shown) {
    Object& ring = object().child("Selected");
    // Without this a pulse from an earlier selection would keep changing the scale that the next
    // line resets.
    tween::killAll(ring);
    ring.scaled(ringRestScale).setActive(shown);
    if (shown)
        tween::scale(ring, 1.05f, 0.5f);
}

void BalloonModal::freeze(bool frozen) {
    object().get<Rigidbody2D>().freezePosition = frozen;
    for (const Object* part : object().children())
        if (Animation* animation = part->tryGet<Animation>())
            frozen ? animation->stop() : animation->play();
}

void BalloonModal::hideSkin() {
    // Only the image is switched off, not the object, because the badge is a child and would
    // vanish with it.
    object().get<Image>().setEnabled(false);
    for (Object* part : object().children())
        part->setActive(part->name == "Power");
}

Object& drawBalloon(Object& object, Side side, std::string word, float size) {
    // The tag is also part of the picture names: "blue" leads to "inversion/blue_balloon" and
    // "inversion/rope.blue". Renaming a tag means renaming pictures.
    object.tag = side == Blue ? "blue" : "green";
    ui::image(object.sized(size, size), "inversion/" + object.tag + "_balloon");

    Object& rope = object.addChild("Rope").anchored(anchor::bottom).pivoted(anchor::top).at(0, 5);
    ui::image(rope, "inversion/rope." + object.tag);
    loop(rope, 2.6f, [](Object& part, float moment) { part.turned(9 * wave(moment)); });

    Object& label = object.addChild("Text");
    // Anchored by shares of the balloon, so the text box follows resize. At a size of 200 it is
    // 152 wide and 132 high.
    label.anchorMin = {0.12f, 0.2f};
    label.anchorMax = {0.88f, 0.86f};
    TextStyle style = ui::colored(ui::maths(84, true), theme::night.shaded(0.6f));
    // Only a text with a space may wrap, so that a single word is not broken. This has to be read
    // before the word is moved away below.
    style.wrap = word.find(' ') != std::string::npos;
    ui::label(label, std::move(word), style);

    Object& ring = object.addChild("Selected").stretched(Insets::all(-1)).scaled(ringRestScale).inactive();
    ui::image(ring, "inversion/ring");
    loop(ring, 8, [](Object& part, float moment) { part.turned(-360 * moment); });
    return object;
}

Sprite badgeOf(Power power) {
    // In the order of the Power values, which serve as indices: Snow is 1 and gives
    // "inversion/power_snow".
    constexpr const char* names[powerCount] = {"shrink", "snow", "blast", "bow"};
    return std::string("inversion/power_") + names[static_cast<int>(power)];
}

BalloonModal& buildBalloon(Object& sky, Deal deal, const pairs& pair, float size) {
    const std::string& word = pair.options.at(deal.side);
    // The picture comes first, since setOpacity below looks up its image and its "Text" child.
    Object& object = drawBalloon(sky.addChild("Ballon").anchored(anchor::bottom), deal.side, word, size);
    object.add<CircleCollider>(size / 2 - 5).friction = 0;
    object.add<Rigidbody2D>().freezeRotation = true;
    object.add<Air>();
    BalloonModal& balloon = object.add<BalloonModal>(deal, pair);
    balloon.setOpacity(BalloonModal::visibale);
    return balloon;
}

} // namespace tolvan::inversion
