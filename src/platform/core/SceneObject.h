#pragma once
// An object of the running scene: name, tag, layer, active flag, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace plat {

class Scene;
class Script;
class SpawnPool;

class SceneObject : public Tracked {
    // What every frame reads of every object comes first, so it shares the cache lines the object
    // starts in: its switches, then its transform (a crowd of a few thousand objects does not fit
    // in the cache, and each line more is a miss per object per walk).
    bool activeSelf_ = true;
    bool activeInTree_ = true;  // this object and every ancestor switched on
    bool dying_ = false;        // its destroy hooks have run or are about to
    bool destroyed_ = false;
    // The interface elements (rect transforms) of this object and of every object below it, so the
    // drawing of the interface passes by what holds none, as the weapons and the ragdoll do.
    int elementsBelow_ = 0;
    Transform transform_;

public:
    SceneObject(Scene* scene, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Scene* scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Read for every script of every frame and every touching pair: kept on the object, not walked.
    bool activeInHierarchy() const { return activeInTree_ && !destroyed_; }
    // Switches the object on or off; scripts below it get their enable/disable hooks.
    void setActive(bool on);
    int elementsBelow() const { return elementsBelow_; }

    template <typename T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Searches this object and its descendants, depth first; `includeInactive` as the name says.
    template <typename T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (SceneObject* child : transform_.children()) child->getComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* getComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->transform_.parent())
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The scripts among the components, in the order they were attached. Hooks that go to every
    // script of an object walk this instead of testing each component's type, which costs a
    // dynamic_cast per component on paths that run for every contact of every physics step.
    const std::vector<Script*>& scripts() const { return scripts_; }
    // Attaches a component; used by the scene loader and by code that builds scenes.
    Component* addComponent(std::unique_ptr<Component> component, const std::string& typeName);
    template <typename T, typename... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        addComponent(std::move(c), "");
        return raw;
    }

    SceneObject* findChild(const std::string& childName) const;
    // The path of names from the scene root, "Canvas/HUD/Coins".
    std::string path() const;

    // The scene-file description this object was made from, so it can serve as a spawn template.
    std::shared_ptr<const nlohmann::json> source;

private:
    friend class Scene;
    friend class SpawnPool;
    friend class Transform;
    void propagateActivation(bool nowActive);
    void propagateToChildren(bool nowActive);
    // Sets the kept flag of this object and of everything below it from their parents. It runs
    // whenever a switch or a parent changes, before any hook hears of it, so the flag always reads
    // what a walk up the parents would.
    void inheritActive();
    // This object and every one above it gain (or lose) `count` interface elements below them.
    void addElementsBelow(int count);
    // Attaches a component to this object alone: no hook runs and the scene does not list it yet.
    Component* holdComponent(std::unique_ptr<Component> component, const std::string& typeName);

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Script*> scripts_;
    double destroyDue_ = 1e300;  // the earliest pending destroy, so repeated requests cost nothing
    // A spawned copy that can go back to its template's pool: the pool, the copy's root and this
    // object's place in it; the root also lists the copy's objects in the order they were made.
    SpawnPool* pool_ = nullptr;
    SceneObject* poolRoot_ = nullptr;
    size_t poolIndex_ = 0;
    std::vector<SceneObject*> poolMembers_;
    size_t sweepSlot_ = 0;  // its place among the dead while the scene sweeps them
    // When it was last put on a scene's list of objects: the list runs in this order, and so does
    // the scene's list of what it draws in the world.
    uint64_t listedAt_ = 0;
};

}  // namespace plat
