#pragma once
// Base of everything attached to a scene object: engine components (bodies, colliders, sprites,
// interface elements) and the game's scripts.
#include <string>

#include "platform/core/DrawKind.h"
#include "platform/core/PhysicsKind.h"
#include "platform/core/Ref.h"

namespace plat {

class SceneObject;
class Scene;
class Transform;

class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    // Values only: a pooled component reset from its template's pattern keeps its object and life.
    Component& operator=(const Component& other) {
        enabled_ = other.enabled_;
        return *this;
    }
    ~Component() override = default;

    SceneObject* gameObject() const { return object_; }
    Transform& transform() const;
    Scene* scene() const;
    // The registered class name (the "type" of the component in scene files).
    const std::string& typeName() const { return typeName_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // True when the component is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;
    DrawKind drawKind() const { return drawKind_; }
    PhysicsKind physicsKind() const { return physicsKind_; }

    // Engine hooks for built-in components; scripts use the richer hooks of Script.
    virtual void onAttach() {}
    virtual void onActivationChanged(bool /*active*/) {}
    virtual void onEnabledChanged(bool /*on*/) {}

protected:
    // For the drawn classes' constructors; a class keeps its kind for life, through pooled resets.
    void setDrawKind(DrawKind kind) { drawKind_ = kind; }
    void setPhysicsKind(PhysicsKind kind) { physicsKind_ = kind; }

private:
    friend class SceneObject;
    friend class Scene;
    // Next to the object it sits on: the two are read for every script of every frame.
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    DrawKind drawKind_ = DrawKind::None;
    PhysicsKind physicsKind_ = PhysicsKind::None;
    std::string typeName_;
};

}  // namespace plat
