/*
 * Runs the engine frame by frame and reports what it shows. Pointer, text and key input goes
 * through `send`, which hands over the event and then steps a frame, so its effect can be seen in
 * the next `look`. `shot` keeps the last draw list and picture, and each new shot builds on them.
 */
#include "driver/driver.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/rasteriser.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <cmath>
#include <utility>

namespace tolvan {
namespace {

using Kind = WindowEvent::Kind;

EngineOptions withoutDevices(EngineOptions options) {
    options.platform.devices = false;
    return options;
}

} // namespace

Driver::Driver(EngineOptions options) : engine_(withoutDevices(std::move(options))) {}

void Driver::step(int frames) {
    for (int done = 0; done < frames; ++done) {
        engine_.platform().awaitRequests(requestPatience);
        frame();
    }
}

void Driver::wait(float seconds) {
    // Rounds up to whole frames at 60 a second, so 0.02 s takes 2. The small subtraction absorbs
    // float error: 0.1f * 60.0 is slightly over 6 and would otherwise give 7 frames.
    step(truncate(std::ceil(seconds * 60.0 - 1e-3)));
}

void Driver::down(Vec2 pixel) {
    send({.kind = Kind::PointerDown, .position = pixel});
}

void Driver::move(Vec2 pixel) {
    send({.kind = Kind::PointerMove, .position = pixel});
}

void Driver::up(Vec2 pixel) {
    send({.kind = Kind::PointerUp, .position = pixel});
}

void Driver::tap(Vec2 pixel) {
    down(pixel);
    up(pixel);
}

void Driver::type(std::string text) {
    send({.kind = Kind::Text, .text = std::move(text)});
}

void Driver::key(Key key) {
    send({.kind = Kind::KeyDown, .key = key});
}

void Driver::send(WindowEvent event) {
    engine_.handle(event);
    step();
}

std::vector<Seen> Driver::look() const {
    const std::vector<PlacedVisual> visuals = placeVisuals();
    std::vector<Seen> seen;
    const Object* last = nullptr;
    for (const PlacedVisual& placed : visuals) {
        const Graphic* graphic = placed.visual->asGraphic();
        const Rect pixels = placed.pixels();
        if (pixels.empty() || (graphic && graphic->color.a <= 0))
            continue;
        // Neighbouring visuals of one object share an entry, which keeps the rectangle of the
        // first. `last` starts as null, so the first visible visual always adds an entry and
        // `seen.back()` below is valid.
        if (const Object& object = placed.visual->object(); std::exchange(last, &object) != &object)
            seen.push_back({object.path(), pixels, {}, {}});

        Seen& entry = seen.back();
        if (const auto* text = dynamic_cast<const Text*>(graphic))
            entry.text = text->text();
        if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->sprite)
            entry.sprite = image->sprite.name();
        if (const PointerTarget* target = placed.visual->asPointerTarget(); target && target->tappable()) {
            // Tests against all visuals, so the hit must land on this very target. `|=` keeps a
            // yes from an earlier visual of the same object.
            const Hit hit = hitTest(visuals, pixels.centre());
            entry.pressable |= hit.target == target && hit.usable;
        }
    }
    return seen;
}

void Driver::shot(const std::string& file) {
    DrawList list;
    engine_.draw(list);
    rasteriseChanges(list, shown_, picture_);
    // Replaced only after drawing, which compares against the old list, and before saving, so list
    // and picture still agree if the file cannot be written.
    shown_ = std::move(list);
    if (!picture_.savePng(file))
        fail("could not write " + file);
}

} // namespace tolvan
