#pragma once
// The copies of one spawn template that a scene keeps for reuse. A copy destroyed whole comes back
// here instead of being freed; the next spawn of its template takes it out, resets every object and
// component to the template's values (copied from a pattern built once and never woken), points its
// references at its own objects again and hands it to the scene, which wakes it as a fresh copy:
// bodies made, "when created", "when enabled" and "at start" in the usual order. Each object and
// component starts a new life, so Refs taken to an earlier life read empty.
//
// A template is reused only when every value can be copied from the pattern: every class can be
// copied, every reference between its objects is known, and no field holds an object of its own
// that scripts may change (a material). Other templates are built from their file every time.
#include <memory>
#include <vector>

#include "platform/core/SceneLoader.h"
#include "platform/core/Template.h"

namespace plat {

class Component;
class Scene;
class SceneObject;

class SpawnPool {
public:
    // Builds the pattern of `tmpl` into `patterns`.
    SpawnPool(const Template& tmpl, Scene& patterns);
    SpawnPool(const SpawnPool&) = delete;
    SpawnPool& operator=(const SpawnPool&) = delete;

    bool serves(const Template& tmpl) const { return tmpl.node == template_.node; }
    bool reusable() const { return reusable_; }
    bool hasCopy() const { return !copies_.empty(); }

    // A copy the loader just built: it comes back here when it is destroyed whole.
    void adopt(const std::vector<SceneObject*>& created);
    // Adds waiting copies in `scene` until there are `copies`. A stocked copy has the pattern's
    // objects and components, never woken: taking it out resets it as it does a copy that lived.
    void stock(Scene& scene, size_t copies);
    // Takes a waiting copy out, reset and linked below `parent` (its root is not yet listed among
    // the parent's children or the scene's roots), moving its objects, root first, onto `objects`.
    SceneObject* takeOut(std::vector<std::unique_ptr<SceneObject>>& objects, SceneObject* parent);
    // At the sweep of destroyed objects: keeps `root`'s copy when all of it died as it was made,
    // moving its objects out of `dead`; otherwise lets it go to be freed.
    void takeBack(SceneObject& root, std::vector<std::unique_ptr<SceneObject>>& dead);
    // `object` leaves its copy (it is freed, or moves to another scene); the copy is not reused.
    static void forget(SceneObject& object);

private:
    struct Binding {
        size_t ownerObject, ownerComponent;
        std::ptrdiff_t offset;
        size_t targetObject;
        std::ptrdiff_t targetComponent;  // -1: the object itself
        void (*bind)(void* field, SceneObject* object, Component* component);
    };
    using Assign = void (*)(Component& to, const Component& from);

    bool learnPattern();
    bool learnBinding(const RefNote& note);
    bool wholeAsMade(const SceneObject& root) const;
    void reset(SceneObject& object, size_t index, SceneObject* parent, const SceneObject& root, size_t& component);

    Template template_;
    SpawnPattern pattern_;
    std::vector<size_t> parents_;  // per object of the pattern, the index of its parent (root: 0)
    std::vector<Assign> assigns_;  // per component of the pattern, in order
    std::vector<Binding> bindings_;
    // Waiting copies, each as many objects as the pattern has, root first.
    std::vector<std::unique_ptr<SceneObject>> copies_;
    bool reusable_ = false;
};

}  // namespace plat
