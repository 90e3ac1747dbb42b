#pragma once
// One loaded scene: owns its objects, its physics world, its timed sequences and its tweens.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scheduler.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"

namespace plat {

class Camera;
class PhysicsWorld;
class Script;
class SpawnPool;
class TweenManager;

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    SceneObject* createObject(const std::string& name, SceneObject* parent = nullptr);
    // Destroys at the end of the frame, or `delaySeconds` of game time later.
    void destroy(SceneObject* object, float delaySeconds = 0);
    // Spawns a copy of a template at a world position and rotation; returns null (and logs) when the
    // template cannot be built.
    SceneObject* spawn(const Template& tmpl, Vec3 position, float rotationDeg, SceneObject* parent = nullptr);
    // Makes `tmpl`'s pool hold at least `copies` copies waiting for a spawn, so a round's spawns take
    // copies made while the scene loads instead of building them mid-play.
    void stockSpawns(const Template& tmpl, size_t copies);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    // Every live object in creation order.
    void forEachObject(const std::function<void(SceneObject&)>& fn) const;
    SceneObject* find(const std::string& path) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    template <typename T>
    T* findObjectOfType() const {
        for (auto& o : objects_)
            if (o && o->activeInHierarchy())
                if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (o && o->activeInHierarchy())
                for (T* t : o->getComponents<T>()) out.push_back(t);
        return out;
    }
    size_t objectCount() const;
    // The components drawn in the world (DrawKind), in scene order: objects as they are listed,
    // each one's components in the order they were attached. Switched-off ones included.
    const std::vector<Component*>& drawnInWorld() const { return drawn_; }

    PhysicsWorld& physics() { return *physics_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return *tweens_; }
    Camera* mainCamera() const;

    // Frame phases, in the order the engine calls them.
    void runPendingStarts();
    void physicsStep(float dt);
    void update();
    void resumeSequences();
    void updateTweens(float gameDelta, float realDelta);
    void processDestroys();

    // Brings freshly built objects to life: bodies, then "when created" and "when enabled" hooks.
    void activateNewObjects(const std::vector<SceneObject*>& created);
    // The same for every object of a scene that was built without waking it.
    void activateAll();
    void broadcastAppPause(bool paused);
    void broadcastAppFocus(bool focused);
    void broadcastAppQuit();
    // Destroys everything now (scene unload).
    void unloadAll();
    // Hands a root object and its children over to `target`, bodies included; the engine's way of
    // keeping an object across scene loads.
    void moveRootTo(SceneObject& root, Scene& target);

    // Called by SceneObject and Component when something is switched on or off.
    void onParentChanged(SceneObject& object, SceneObject* newParent);
    void registerComponent(Component* component);
    // "When created" and "when enabled" for a script that has just become live; then queues its start.
    void wake(Script& script);
    void queueStart(Script& script);

private:
    struct PendingDestroy {
        Ref<SceneObject> object;
        double dueTime;
    };
    void destroyNow(SceneObject* object);
    void runDestroyHooks(SceneObject& object);
    void eraseRoot(SceneObject* root);
    // Frees destroyed objects and drops them and their scripts from the lists, in one pass each.
    void sweepDestroyed();
    void collectSubtree(SceneObject* object, std::vector<SceneObject*>& out);
    void listScript(Script& script);
    // Puts `object` at the end of the list's order, as it goes onto the end of the list.
    static void stampListed(SceneObject& object);
    void listDrawn(Component& component);
    // Blanks the script's places in the lists; the next sweep closes the gaps.
    void unlistScript(const Script& script);
    // The pool of `tmpl`'s copies, made with its pattern on the template's first spawn.
    SpawnPool& poolFor(const Template& tmpl);
    SceneObject* respawn(SpawnPool& pool, Vec3 position, float rotationDeg, SceneObject* parent);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Script*> scripts_;
    // The scripts whose class has a per-frame or a per-step hook, so those walks touch no other.
    std::vector<Script*> updaters_;
    std::vector<Script*> fixedUpdaters_;
    std::vector<Component*> drawn_;
    std::vector<Ref<Script>> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    Scheduler scheduler_;
    // Spawned copies waiting for reuse, per template, and the scene their patterns are built in.
    std::unique_ptr<Scene> patterns_;
    std::vector<std::unique_ptr<SpawnPool>> pools_;
    std::vector<std::unique_ptr<SceneObject>> dead_;  // the sweep's list, kept for its storage
    std::vector<SceneObject*> dying_;                 // a destroy's list, kept for its storage
    std::vector<SceneObject*> spawnBatch_;            // a reused copy's objects as they wake
    std::vector<SceneObject*> destroyedSinceSweep_;   // what the next sweep frees or pools
    std::vector<Script*> deadScripts_;                // their scripts, during the sweep
    std::vector<Component*> deadDrawn_;               // their parts drawn in the world, during the sweep
    std::vector<size_t> deadSlots_;                   // their places in the list of objects
    bool scriptsDirty_ = false;
    bool objectsDirty_ = false;
    friend class SceneObject;
    friend class SceneTreeCheck;
};

}  // namespace plat
