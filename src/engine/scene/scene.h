#pragma once

#include "engine/base/current.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"

#include <array>
#include <cstdint>

namespace tolvan {

class Scene;

/// A scene that can be loaded: its name and the function that builds it.
struct SceneEntry {
    std::string name;
    std::function<void(Scene&)> build;
    Orientation orientation = Orientation::Portrait;
};

/// The objects that exist now, and the way to the next scene.
class Scene : public Current<Scene> {
public:
    explicit Scene(std::vector<SceneEntry> table);
    ~Scene();

    const std::string& name() const { return name_; }
    /// The parent of objects in world units.
    Object& world() { return *world_; }
    /// The parent of objects in canvas units.
    Object& canvas() { return *canvas_; }
    Camera& camera() { return *camera_; }
    /// The parent of objects that are kept across scene loads.
    Object& kept() { return kept_; }

    bool has(std::string_view name) const { return entry(name) != nullptr; }
    /// Asks for a scene, which replaces this one at the end of the frame with the time scale at 1.
    /// Returns false, and changes nothing, when there is no scene of that name.
    bool load(std::string_view name);
    void reload() { load(name_); }
    /// True while the old scene's components are being deactivated for a load.
    bool unloading() const { return unloading_; }
    /// Raised after each load, once the new scene's components are active.
    Event<> onLoaded;

    /// Runs a builder, and only then creates and activates the components that it added.
    void buildWhole(const std::function<void()>& builder);

private:
    friend class Engine;
    friend class Object;

    const SceneEntry* entry(std::string_view name) const;
    void enrol(Component& component);
    void settle(std::vector<Component*> components);
    void forEachLive(Component::Pass pass, void (Component::*callback)());
    void startPending();
    void fixedUpdate() { forEachLive(Component::Pass::FixedUpdate, &Component::fixedUpdate); }
    void update() { forEachLive(Component::Pass::Update, &Component::update); }
    void animate() { forEachLive(Component::Pass::Animate, &Component::animate); }
    void lateUpdate() { forEachLive(Component::Pass::LateUpdate, &Component::lateUpdate); }
    void arrange();
    /// Where in `components_` the pass would call a component, as far as is known now.
    const std::vector<std::uint32_t>& calledIn(Component::Pass pass);
    void pauseApp(bool paused);
    void quitApp();
    void destroyDoomed();
    void retire(Object& object);
    void changeScene();
    void replaceWorld();

    std::vector<SceneEntry> table_;
    const SceneEntry* requested_ = nullptr;
    std::string name_;
    /// In creation order.
    std::vector<Component*> components_;
    std::vector<Component*> waiting_;
    /// For each pass, the components that it called or would call when the components last changed. Most
    /// of a large scene is inactive, and most components have no use for most passes.
    struct Called {
        std::vector<std::uint32_t> indices;
        std::uint64_t changes = 0;
        bool stale = true;
    };
    std::array<Called, static_cast<std::size_t>(Component::Pass::count)> called_;
    std::vector<Ref<Object>> doomed_;
    Object kept_{"kept"};
    std::unique_ptr<Object> world_;
    Ref<Object> canvas_;
    Ref<Camera> camera_;
    long nextSerial_ = 0;
    int building_ = 0;
    bool unloading_ = false;
};

inline Scene& scene() {
    return Scene::current();
}

} // namespace tolvan
