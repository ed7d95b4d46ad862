#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <typeinfo>

namespace tolvan {

/// Points of a rectangle, as fractions of its size, for anchors and pivots.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f}, centre{0.5f, 0.5f}, right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0}, bottom{0.5f, 0}, bottomRight{1, 0};
} // namespace anchor

/// A node of the scene: a named rectangle placed in its parent's, carrying components. Its units are
/// canvas units under a canvas and world units elsewhere.
class Object : public Lifetime {
public:
    explicit Object(std::string name, Object* parent = nullptr);
    ~Object();

    std::string name;
    std::string tag;

    /// Where the pivot is, measured from the anchors.
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta;
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    /// Higher layers are drawn later and pressed first; within one, the hierarchy's order decides.
    /// Without a layer of its own an object is on its parent's.
    std::optional<int> layer;

    // Setters that chain, for building scenes.
    Object& at(float x, float y) { return at({x, y}); }
    Object& at(Vec2 place);
    Object& sized(float width, float height) { return sized({width, height}); }
    Object& sized(Vec2 size);
    Object& anchored(Vec2 point);
    Object& pivoted(Vec2 point);
    /// Fills the parent, less the margins.
    Object& stretched(Insets margins = {});
    /// Fills the parent's width, less a margin on each side, at a fraction of its height.
    Object& spanning(float anchorY, float height, float margin = 0);
    Object& scaled(float factor);
    Object& turned(float degrees);
    Object& onLayer(int order);
    Object& inactive();

    /// The rectangle in the object's own units, with the pivot at the origin.
    Rect rect() const;
    Rect rectWithin(Rect parentRect) const;
    Vec2 size() const { return rect().size(); }
    /// The turn about z, from -180 to 180 degrees.
    float angle() const;
    /// Where the pivot is, measured from the parent's pivot.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 place);
    Vec3 worldPosition() const { return worldMatrix().origin; }
    void setWorldPosition(Vec3 place);
    Quat worldRotation() const;
    void setWorldRotation(Quat turn);
    Matrix matrixWithin(Rect parentRect) const;
    Matrix worldMatrix() const;

    Object* parent() const { return parent_; }
    Object& addChild(std::string name);
    /// Adds a child from a template. Its components wake only once the builder has returned.
    Object& spawn(const std::function<Object&(Object& parent)>& builder);
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const { return *children_.at(index); }
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Object*> children() const;
    /// A descendant by name or by a path such as "card/label"; null when there is none.
    Object* find(std::string_view path) const;
    /// The same, but fails when there is none.
    Object& child(std::string_view path) const;
    std::string path() const;
    /// Becomes the last child of `parent`, keeping its own position, rotation and scale values.
    void setParent(Object& parent);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void bringToFront() { setSiblingIndex(parent_->childCount() - 1); }

    /// The object's own flag; it is active in the hierarchy when all its ancestors' flags are set too.
    bool active() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    /// Takes effect at the end of the frame.
    void destroy();
    void destroyChildren();

    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// The first component of a kind, or null.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    template <class T>
    T& get() const {
        T* found = tryGet<T>();
        if (!found)
            fail(path() + " has no " + typeid(T).name());
        return *found;
    }

    /// The first component of a kind on this object or its nearest ancestor that has one, or null.
    template <class T>
    T* inParents() const {
        T* found = tryGet<T>();
        return found || !parent_ ? found : parent_->inParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Calls `each` with the components that are visuals, in order, without looking at the others.
    template <class Each>
    void forEachVisual(Each&& each) const {
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (i >= maskedComponents || (visualMask_ >> i & 1) != 0)
                if (Visual* visual = components_[i]->asVisual())
                    each(*visual);
    }

private:
    friend class Scene;

    Component& attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> detach();
    Vec2 anchorPoint(Rect parentRect) const;
    Rect parentRect() const { return parent_ ? parent_->rect() : Rect{}; }
    void followHierarchy();
    void spreadActivity(std::vector<Component*>& affected);

    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_;
    bool dying_ = false;
    /// Which of the first components are visuals, one bit each.
    std::uint32_t visualMask_ = 0;
    static constexpr std::size_t maskedComponents = 32;
};

} // namespace tolvan
