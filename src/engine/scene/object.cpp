/*
 * Keeps the tree of objects, in which a parent owns its children, and passes activity down it.
 * After a change of flag or parent, spreadActivity first updates the stored state of the whole
 * subtree and gathers the affected components, and then the scene wakes or rests them. Callbacks
 * therefore see the finished state. destroy only queues the object with the scene.
 */
#include "engine/scene/object.h"

#include "engine/scene/scene.h"

#include <algorithm>

namespace tolvan {

Object::Object(std::string name, Object* parent)
    : name(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

Object::~Object() = default;

Object& Object::addChild(std::string childName) {
    return *children_.emplace_back(std::make_unique<Object>(std::move(childName), this));
}

Object& Object::spawn(const std::function<Object&(Object& parent)>& builder) {
    Object* built = nullptr;
    scene().buildWhole([&] { built = &builder(*this); });
    return *built;
}

std::vector<Object*> Object::children() const {
    std::vector<Object*> list;
    list.reserve(children_.size());
    for (const auto& child : children_)
        list.push_back(child.get());
    return list;
}

Object* Object::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // The first child with a matching name decides; a later sibling of that name is not tried if
    // the rest of the path fails.
    for (const auto& child : children_)
        if (child->name == path.substr(0, slash))
            return slash == path.npos ? child.get() : child->find(path.substr(slash + 1));
    return nullptr;
}

Object& Object::child(std::string_view childPath) const {
    Object* found = find(childPath);
    if (!found)
        fail(path() + " has no child " + std::string(childPath));
    return *found;
}

std::string Object::path() const {
    // The root's name is left out: world, canvas, card gives canvas/card.
    return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name;
}

void Object::setParent(Object& parent) {
    // Checked before anything moves, as a cycle would cut the branch off from the root and make it
    // own itself.
    for (const Object* ancestor = &parent; ancestor; ancestor = ancestor->parent_)
        if (ancestor == this)
            fail(path() + " cannot be its own ancestor");
    std::unique_ptr<Object> self = detach();
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    followHierarchy();
}

// The caller becomes the owner, and dropping the result destroys the object. parent_ must not be
// null and is left as it was.
std::unique_ptr<Object> Object::detach() {
    const auto place = parent_->children_.begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = detach();
    auto& siblings = parent_->children_;
    // The count is taken after the removal: of four siblings, index 3 inserts at the end of the
    // three left.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Object::setActive(bool active) {
    active_ = active;
    followHierarchy();
}

void Object::followHierarchy() {
    std::vector<Component*> affected;
    spreadActivity(affected);
    if (!affected.empty())
        scene().settle(std::move(affected));
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool wanted = active_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // Descendants depend on what is above only through this value, so an unchanged branch can be
    // skipped.
    if (wanted == activeInHierarchy_)
        return;
    activeInHierarchy_ = wanted;
    for (const auto& component : components_) {
        // Tasks stop at once, even while a running builder holds back the callbacks.
        if (!wanted)
            component->stopAllTasks();
        affected.push_back(component.get());
    }
    for (const auto& child : children_)
        child->spreadActivity(affected);
}

void Object::destroy() {
    scene().doomed_.push_back(*this);
}

void Object::destroyChildren() {
    for (const auto& child : children_)
        child->destroy();
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    if (const std::size_t index = components_.size() - 1; index < maskedComponents && attached.asVisual())
        visualMask_ |= 1u << index;
    // Comes last, as it may run onCreate at once, which needs object_.
    scene().enrol(attached);
    return attached;
}

} // namespace tolvan
