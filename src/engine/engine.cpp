#include "engine/engine.h"

#include "engine/gfx/draw_list.h"
#include "engine/gfx/painter.h"
#include "engine/ui/graphic.h"

namespace tolvan {

Engine::Engine(EngineOptions options)
    : platform_(options.platform), time_(std::move(options.calendar)), chance_(options.seed),
      screen_(options.size), scene_(std::move(options.scenes)) {}

void Engine::handle(const WindowEvent& event) {
    if (event.kind == WindowEvent::Kind::Paused || event.kind == WindowEvent::Kind::Resumed)
        scene_.pauseApp(event.kind == WindowEvent::Kind::Paused);
    else
        input_.push(event);
}

void Engine::step() {
    time_.advance();
    platform_.step(Time::step);
    input_.beginFrame();
    guarded([this] { pointer_.route(); });
    scene_.startPending();
    stepPhysics();
    scene_.update();
    scheduler_.step();
    tweener_.step();
    scene_.animate();
    scene_.lateUpdate();
    scene_.destroyDoomed();
    scene_.arrange();
    scene_.changeScene();
}

void Engine::stepPhysics() {
    for (physicsDue_ += time_.delta(); physicsDue_ >= Time::physicsStep; physicsDue_ -= Time::physicsStep) {
        scene_.fixedUpdate();
        guarded([this] { physics_.step(); });
    }
    physics_.show(static_cast<float>(physicsDue_ / Time::physicsStep));
}

void Engine::draw(DrawList& list) {
    list.reset(screen_.size, scene_.camera().background);
    Painter painter(list);
    placeVisuals(placed_);
    for (const PlacedVisual& placed : placed_) {
        Graphic* graphic = placed.visual->asGraphic();
        if (!graphic || graphic->color.a <= 0)
            continue;
        painter.setProjection(placed.projection());
        painter.setClip(placed.placement.clip);
        painter.setTint(placed.placement.tint);
        guarded([&] { graphic->draw(painter, placed.placement.rect); });
    }
}

void Engine::quit() {
    scene_.quitApp();
    platform_.finishRequests();
}

} // namespace tolvan
