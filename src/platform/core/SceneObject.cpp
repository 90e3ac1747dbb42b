#include "platform/core/SceneObject.h"

#include "platform/core/Scene.h"
#include "platform/core/Script.h"

namespace plat {

SceneObject::SceneObject(Scene* scene, std::string objectName)
    : transform_(this), name(std::move(objectName)), scene_(scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::setActive(bool on) {
    if (on == activeSelf_ || destroyed_) return;
    const bool before = activeInHierarchy();
    activeSelf_ = on;
    inheritActive();
    const bool after = activeInHierarchy();
    if (before != after) propagateActivation(after);
}

void SceneObject::inheritActive() {
    const SceneObject* parent = transform_.parent_;
    activeInTree_ = activeSelf_ && (!parent || parent->activeInTree_);
    for (SceneObject* child : transform_.children_) child->inheritActive();
}

void SceneObject::addElementsBelow(int count) {
    for (SceneObject* o = this; o; o = o->transform_.parent_) o->elementsBelow_ += count;
}

void SceneObject::propagateActivation(bool nowActive) {
    // Children first when switching off, so a parent's disable hook sees them already quiet;
    // the parent first when switching on, as a scene reads top-down.
    if (!nowActive) propagateToChildren(false);
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->onActivationChanged(nowActive);
    if (nowActive) propagateToChildren(true);
}

void SceneObject::propagateToChildren(bool nowActive) {
    if (transform_.children().empty()) return;
    // A child's hook may move it, or a sibling, to another parent: the walk goes over the children
    // as they were and skips those that left (moving already switched them as their new place says).
    const std::vector<SceneObject*> children = transform_.children();
    for (SceneObject* child : children)
        if (child->transform_.parent() == this && child->activeSelf_ && !child->destroyed_ &&
            child->activeInHierarchy() == nowActive)
            child->propagateActivation(nowActive);
}

Component* SceneObject::holdComponent(std::unique_ptr<Component> component, const std::string& typeName) {
    component->object_ = this;
    if (!typeName.empty()) component->typeName_ = typeName;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (auto* script = dynamic_cast<Script*>(raw)) scripts_.push_back(script);
    return raw;
}

Component* SceneObject::addComponent(std::unique_ptr<Component> component, const std::string& typeName) {
    Component* raw = holdComponent(std::move(component), typeName);
    raw->onAttach();
    scene_->registerComponent(raw);
    return raw;
}

SceneObject* SceneObject::findChild(const std::string& childName) const {
    for (SceneObject* child : transform_.children())
        if (child->name == childName) return child;
    return nullptr;
}

std::string SceneObject::path() const {
    std::string p = name;
    for (const SceneObject* o = transform_.parent(); o; o = o->transform_.parent()) p = o->name + "/" + p;
    return p;
}

}  // namespace plat
