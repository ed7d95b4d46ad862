/*
 * Runs the life of components: enrols them, wakes them, calls them in each pass and removes them
 * with their objects. The tree owns them, while components_ holds bare pointers in creation order,
 * so retire must take them out before their object is deleted. Waking goes through settle, which
 * waits while a builder runs. Passes reuse lists of whom to call, which the shared change count
 * keeps valid. Destruction and scene changes are queued, then carried out by destroyDoomed and
 * changeScene.
 */
#include "engine/scene/scene.h"

#include "engine/base/log.h"
#include "engine/scene/time.h"

#include <algorithm>

namespace tolvan {
namespace {

void collect(const Object& object, std::vector<Component*>& found) {
    for (const auto& component : object.components())
        found.push_back(component.get());
    for (int i = 0; i < object.childCount(); ++i)
        collect(object.child(i), found);
}

} // namespace

Scene::Scene(std::vector<SceneEntry> table) : table_(std::move(table)) {
    replaceWorld();
}

Scene::~Scene() {
    unloading_ = true;
    retire(*world_);
    retire(kept_);
}

const SceneEntry* Scene::entry(std::string_view name) const {
    const auto found = std::ranges::find(table_, name, &SceneEntry::name);
    return found == table_.end() ? nullptr : &*found;
}

bool Scene::load(std::string_view name) {
    const SceneEntry* wanted = entry(name);
    if (!wanted)
        log::warning("there is no scene named \"{}\"", name);
    else if (!unloading_)
        requested_ = wanted;
    return wanted != nullptr;
}

void Scene::buildWhole(const std::function<void()>& builder) {
    // The count drops first, or settle would only queue the components again. In a nested build it
    // is still above zero, so they do go back and wait for the outermost builder. A failing
    // builder also ends here, and what it had added is woken.
    const auto finish = [this] {
        --building_;
        settle(std::exchange(waiting_, {}));
    };
    ++building_;
    try {
        builder();
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Scene::enrol(Component& component) {
    component.serial_ = nextSerial_++;
    components_.push_back(&component);
    Component::changed();
    settle({&component});
}

void Scene::settle(std::vector<Component*> components) {
    if (building_ > 0) {
        waiting_.insert(waiting_.end(), components.begin(), components.end());
        return;
    }
    // Restores creation order, and the batch is created before it is activated. A component can be
    // listed twice, as when it is added and its object then made inactive within a builder; create
    // and followHierarchy do nothing when there is no change.
    std::ranges::sort(components, {}, &Component::serial_);
    for (Component* component : components)
        component->create();
    for (Component* component : components)
        component->followHierarchy();
}

// These walks go by index because callbacks add components. None is removed before the frame's end. Each
// first calls the components that it found the last time the components changed, and once a callback
// changes them, it goes on over all of them, as if it had done so from the start.

const std::vector<std::uint32_t>& Scene::calledIn(Component::Pass pass) {
    Called& called = called_[static_cast<std::size_t>(pass)];
    if (!called.stale && called.changes == Component::changes_)
        return called.indices;
    called.indices.clear();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Component& component = *components_[i];
        // Arrange also takes components that have not started, since changeScene arranges a new
        // scene before their first start.
        const bool wanted = pass == Component::Pass::Start ? !component.started_ && component.live()
                            : pass == Component::Pass::Arrange
                                ? component.live() && !component.idle(pass)
                                : component.started_ && component.live() && !component.idle(pass);
        if (wanted)
            called.indices.push_back(static_cast<std::uint32_t>(i));
    }
    called.changes = Component::changes_;
    called.stale = false;
    return called.indices;
}

void Scene::startPending() {
    const auto start = [](Component& component) {
        // Set first, so a failing onStart is not tried again.
        component.started_ = true;
        guarded([&] { component.onStart(); });
    };
    const std::vector<std::uint32_t>& called = calledIn(Component::Pass::Start);
    const std::uint64_t seen = Component::changes_;
    bool started = false;
    std::size_t next = 0;
    // Starting one changes nothing that this walk looks at again.
    for (std::size_t k = 0; k < called.size() && Component::changes_ == seen; ++k) {
        start(*components_[called[k]]);
        started = true;
        // Where the full walk resumes after a change: with 2, 5 and 9 listed, a change made by 5
        // continues it at 6, so additions at the end are reached and 2 is not visited again.
        next = called[k] + 1;
    }
    if (Component::changes_ != seen) {
        for (std::size_t i = next; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (!component.started_ && component.live())
                start(component);
        }
    }
    // started_ decides who is in other passes' lists. Counting once here, not at each start, keeps
    // the quick loop above going.
    if (started)
        Component::changed();
}

void Scene::forEachLive(Component::Pass pass, void (Component::*callback)()) {
    const auto call = [&](Component& component) { guarded([&] { (component.*callback)(); }); };
    const std::vector<std::uint32_t>& called = calledIn(pass);
    const std::uint64_t seen = Component::changes_;
    bool learned = false;
    std::size_t next = 0;
    for (std::size_t k = 0; k < called.size() && Component::changes_ == seen; ++k) {
        Component& component = *components_[called[k]];
        call(component);
        // The base callback sets the idle bit, so one call shows that a component does not
        // override it.
        learned |= component.idle(pass);
        next = called[k] + 1;
    }
    if (Component::changes_ != seen) {
        for (std::size_t i = next; i < components_.size(); ++i) {
            Component& component = *components_[i];
            if (component.started_ && component.live() && !component.idle(pass))
                call(component);
        }
    }
    // Idle bits are outside the change count, so the list is marked here to be rebuilt without
    // those components.
    if (learned)
        called_[static_cast<std::size_t>(pass)].stale = true;
}

void Scene::arrange() {
    // Containers need the canvas's size, and it needs the camera, which may just have moved.
    canvas_->get<Canvas>().cover();
    constexpr Component::Pass pass = Component::Pass::Arrange;
    const std::vector<std::uint32_t>& called = calledIn(pass);
    const std::uint64_t seen = Component::changes_;
    bool learned = false;
    // After a change the walk goes on below the last one called, so components added meanwhile
    // wait for the next pass.
    std::size_t below = components_.size();
    for (std::size_t k = called.size(); k-- > 0 && Component::changes_ == seen;) {
        Component& component = *components_[called[k]];
        guarded([&] { component.arrange(); });
        learned |= component.idle(pass);
        below = called[k];
    }
    if (Component::changes_ != seen) {
        for (std::size_t i = below; i-- > 0;)
            if (components_[i]->live() && !components_[i]->idle(pass))
                guarded([&] { components_[i]->arrange(); });
    }
    if (learned)
        called_[static_cast<std::size_t>(pass)].stale = true;
}

void Scene::pauseApp(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->live())
            guarded([&] { components_[i]->onAppPause(paused); });
}

void Scene::quitApp() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.started_ && component.live())
            guarded([&] { component.onAppQuit(); });
    }
}

void Scene::destroyDoomed() {
    // onDestroy may doom further objects, which the next round takes.
    while (!doomed_.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            // Empty when the object has already gone, doomed twice or deleted along with an
            // ancestor.
            if (object) {
                retire(*object);
                // The returned owner is dropped, which deletes the object and all below it.
                object->detach();
            }
        }
    }
}

void Scene::retire(Object& object) {
    // Makes the object inactive whatever its own flag says, so deactivation comes before
    // onDestroy.
    object.dying_ = true;
    object.followHierarchy();
    std::vector<Component*> leaving;
    collect(object, leaving);
    for (Component* component : leaving)
        if (component->created_)
            guarded([&] { component->onDestroy(); });

    // The callbacks may have added to the tree or rescued parts of it.
    leaving.clear();
    collect(object, leaving);
    std::ranges::sort(leaving);
    if (std::erase_if(components_,
                      [&](Component* component) { return std::ranges::binary_search(leaving, component); }))
        Component::changed();
}

void Scene::changeScene() {
    if (!requested_)
        return;
    // Cleared before the build, so a load made by the builder is kept for the next change.
    const SceneEntry& next = *std::exchange(requested_, nullptr);
    unloading_ = true;
    retire(*world_);
    unloading_ = false;

    name_ = next.name;
    gameTime().scale = 1;
    screen().turn(next.orientation);
    // Deletes the old world, whose components retire has already taken out of the walks; kept_ is
    // untouched.
    replaceWorld();
    guarded([&] { buildWhole([&] { next.build(*this); }); });
    onLoaded.raise();
    arrange();
}

void Scene::replaceWorld() {
    world_ = std::make_unique<Object>("world");
    Object& eye = world_->addChild("camera");
    eye.position = {0, 0, -10};
    camera_ = eye.add<Camera>();
    canvas_ = addCanvas(*world_, "canvas");
}

} // namespace tolvan
