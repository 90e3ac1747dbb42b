#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Script.h"
#include "platform/core/SpawnPool.h"
#include "platform/core/Time.h"
#include "platform/core/TweenManager.h"

namespace plat {

Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)),
      buildIndex_(buildIndex),
      physics_(std::make_unique<PhysicsWorld>()),
      tweens_(std::make_unique<TweenManager>()) {
    objects_.reserve(1024);
    scripts_.reserve(1024);
    updaters_.reserve(256);
    fixedUpdaters_.reserve(64);
    pendingStarts_.reserve(256);
    pendingDestroys_.reserve(256);
    destroyedSinceSweep_.reserve(256);
    deadScripts_.reserve(256);
    deadDrawn_.reserve(256);
    deadSlots_.reserve(256);
}

Scene::~Scene() { unloadAll(); }

SceneObject* Scene::createObject(const std::string& name, SceneObject* parent) {
    objects_.push_back(std::make_unique<SceneObject>(this, name));
    SceneObject* o = objects_.back().get();
    stampListed(*o);
    if (parent) {
        o->transform_.parent_ = parent;
        parent->transform_.children_.push_back(o);
        o->inheritActive();
    } else {
        roots_.push_back(o);
    }
    return o;
}

void Scene::registerComponent(Component* component) {
    // Its object already lists it among its scripts when it is one: asking the object's few scripts
    // costs less than a dynamic_cast that fails on every other component of every spawn.
    const auto& scripts = component->gameObject()->scripts();
    const auto script = std::find_if(scripts.begin(), scripts.end(), [component](const Script* s) { return s == component; });
    if (script != scripts.end()) {
        Script* s = *script;
        listScript(*s);
        if (s->stayHooks()) physics_->scriptJoined(*s->gameObject());
    }
    const DrawKind kind = component->drawKind();
    if (isWorldKind(kind)) listDrawn(*component);
    else if (kind == DrawKind::Rect) component->gameObject()->addElementsBelow(1);
}

void Scene::stampListed(SceneObject& object) {
    // Across scenes: an object handed to another scene goes onto the end of that scene's list.
    static uint64_t listings = 0;
    object.listedAt_ = ++listings;
}

void Scene::listDrawn(Component& component) {
    // Spawns and new objects come last; a component added to an older object goes among the
    // others as a walk of the objects would meet it.
    const uint64_t at = component.gameObject()->listedAt_;
    auto place = drawn_.end();
    if (!drawn_.empty() && drawn_.back()->gameObject()->listedAt_ > at)
        place = std::upper_bound(drawn_.begin(), drawn_.end(), at,
                                 [](uint64_t a, const Component* c) { return a < c->gameObject()->listedAt_; });
    drawn_.insert(place, &component);
}

void Scene::listScript(Script& script) {
    scripts_.push_back(&script);
    if (script.frameHooks() & Script::kUpdate) updaters_.push_back(&script);
    if (script.frameHooks() & Script::kFixedUpdate) fixedUpdaters_.push_back(&script);
}

void Scene::unlistScript(const Script& script) {
    for (auto* list : {&scripts_, &updaters_, &fixedUpdaters_})
        if (auto it = std::find(list->begin(), list->end(), &script); it != list->end()) *it = nullptr;
    scriptsDirty_ = true;
}

void Scene::onParentChanged(SceneObject& object, SceneObject* newParent) {
    auto it = std::find(roots_.begin(), roots_.end(), &object);
    if (newParent && it != roots_.end()) roots_.erase(it);
    if (!newParent && it == roots_.end()) roots_.push_back(&object);
}

void Scene::activateNewObjects(const std::vector<SceneObject*>& created) {
    for (SceneObject* o : created) physics_->attach(*o);
    for (SceneObject* o : created) physics_->attachJoints(*o);
    for (SceneObject* o : created) {
        if (!o->isAlive() || !o->activeInHierarchy()) continue;
        // By index: a hook may attach more scripts to this object, and those wake too.
        for (size_t i = 0; i < o->scripts_.size(); ++i) wake(*o->scripts_[i]);
    }
}

void Scene::activateAll() {
    std::vector<SceneObject*> built;
    built.reserve(objects_.size());
    for (auto& o : objects_) built.push_back(o.get());
    activateNewObjects(built);
}

void Scene::wake(Script& script) {
    if (script.awoken_) return;
    script.awoken_ = true;
    script.awake();
    if (script.isActiveAndEnabled()) {
        script.onEnable();
        // Its "when created" hook may have moved the object to the scene kept across loads.
        script.scene()->queueStart(script);
    }
}

void Scene::queueStart(Script& script) {
    if (!script.started_) pendingStarts_.emplace_back(&script);
}

void Scene::runPendingStarts() {
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Script* s = pendingStarts_[i].get();
        if (!s || s->started_ || !s->isActiveAndEnabled()) continue;
        s->started_ = true;
        s->start();
    }
    pendingStarts_.clear();
}

namespace {

// Started, enabled and on an active object: `isActiveAndEnabled` read in place, as the walks below
// ask it of every listed script.
bool hearsFrames(const Script& s) { return s.started() && s.enabled() && s.gameObject()->activeInHierarchy(); }

}  // namespace

// Both walks go by index over the scripts listed when they began: a hook may list more (they wait
// for the next frame, as they have not started) or blank one that moves to the kept scene.
void Scene::physicsStep(float dt) {
    const size_t count = fixedUpdaters_.size();
    for (size_t i = 0; i < count; ++i)
        if (Script* s = fixedUpdaters_[i]; s && hearsFrames(*s)) s->fixedUpdate();
    physics_->step(dt);
}

void Scene::update() {
    const size_t count = updaters_.size();
    for (size_t i = 0; i < count; ++i)
        if (Script* s = updaters_[i]; s && hearsFrames(*s)) s->update();
}

void Scene::resumeSequences() { scheduler_.resumeDue(Time::frameCount(), Time::time(), Time::realtimeSinceStartup()); }

void Scene::updateTweens(float gameDelta, float realDelta) { tweens_->update(gameDelta, realDelta); }

void Scene::destroy(SceneObject* object, float delaySeconds) {
    if (!object || !object->isAlive()) return;
    // An object kept across loads may be handed to the running scene; only its own scene can end it.
    if (object->scene_ != this) {
        object->scene_->destroy(object, delaySeconds);
        return;
    }
    const double due = Time::time() + std::max(0.0f, delaySeconds);
    if (due >= object->destroyDue_) return;  // an earlier request already ends it
    object->destroyDue_ = due;
    pendingDestroys_.push_back({Ref<SceneObject>(object), due});
}

void Scene::processDestroys() {
    if (!pendingDestroys_.empty()) {
        const double now = Time::time();
        // Destroy hooks may ask for more destroys; those wait for their own due time.
        const size_t count = pendingDestroys_.size();
        for (size_t i = 0; i < count; ++i) {
            if (pendingDestroys_[i].dueTime > now) continue;
            if (SceneObject* o = pendingDestroys_[i].object.get()) destroyNow(o);
            pendingDestroys_[i].object.reset();
        }
        pendingDestroys_.erase(std::remove_if(pendingDestroys_.begin(), pendingDestroys_.end(),
                                              [](const PendingDestroy& p) { return !p.object; }),
                               pendingDestroys_.end());
    }
    sweepDestroyed();
}

void Scene::collectSubtree(SceneObject* object, std::vector<SceneObject*>& out) {
    out.push_back(object);
    for (SceneObject* child : object->transform_.children()) collectSubtree(child, out);
}

void Scene::runDestroyHooks(SceneObject& o) {
    const bool active = o.activeInHierarchy();
    // By index: a hook may attach more scripts to this object.
    for (size_t i = 0; i < o.scripts_.size(); ++i) {
        Script* s = o.scripts_[i];
        if (!s->awoken_) continue;
        if (active && s->enabled()) s->onDisable();
        s->onDestroy();
        scheduler_.stopAllOf(s);
    }
}

void Scene::destroyNow(SceneObject* object) {
    if (object->dying_) return;
    if (object->scene_ != this) {  // kept across loads after its destroy was asked for
        object->scene_->destroyNow(object);
        return;
    }
    // The hooks may make children under a dying object or move one elsewhere: everything that is
    // under a dying object once the hooks are done dies too, and each object hears its hooks once.
    std::vector<SceneObject*> dying;
    dying.swap(dying_);  // a destroy inside a destroy finds the spare list taken and makes its own
    collectSubtree(object, dying);
    for (SceneObject* o : dying) o->dying_ = true;
    for (size_t heard = 0; heard < dying.size();) {
        for (; heard < dying.size(); ++heard) runDestroyHooks(*dying[heard]);
        for (size_t i = 0; i < dying.size(); ++i)
            for (SceneObject* child : dying[i]->transform_.children_)
                if (!child->dying_) {
                    child->dying_ = true;
                    dying.push_back(child);
                }
    }
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) physics_->detach(**it);
    for (SceneObject* o : dying) {
        o->destroyed_ = true;
        o->markDead();
        for (auto& c : o->components_) c->markDead();
        destroyedSinceSweep_.push_back(o);
        objectsDirty_ = true;
    }
    // Unlinked from the survivors; lists of dying parents go with them. The memory is freed by
    // the sweep at the end of the frame, so no walk of this scene meets a freed object.
    for (SceneObject* o : dying) {
        SceneObject* parent = o->transform_.parent_;
        if (parent && !parent->dying_) {
            parent->transform_.detachChild(o);
            if (o->elementsBelow_) parent->addElementsBelow(-o->elementsBelow_);
        } else if (!parent) {
            eraseRoot(o);
        }
    }
    dying.clear();
    dying_.swap(dying);
}

void Scene::eraseRoot(SceneObject* root) {
    // From the back: unloading ends the last root first, and spawns come last.
    auto it = std::find(roots_.rbegin(), roots_.rend(), root);
    if (it != roots_.rend()) roots_.erase(std::next(it).base());
}

namespace {

// A frame's few deaths are looked for by address, in tight walks over the scene's lists: asking
// every listed script and object whether it died would fetch each of them from memory, every frame
// in which anything dies. Many deaths at once (a blast's fragments, an unload) would cost a walk
// each, and there every entry is asked instead.
constexpr size_t kWalkedDeaths = 16;

// Blanks every entry of `lists` that is among `dead`, the components of the objects that died.
template <typename T, typename Died>
void blankDead(const std::vector<T*>& dead, std::initializer_list<std::vector<T*>*> lists, Died died) {
    if (dead.size() <= kWalkedDeaths) {
        for (T* d : dead)
            for (auto* list : lists) std::replace(list->begin(), list->end(), d, static_cast<T*>(nullptr));
        return;
    }
    for (auto* list : lists)
        for (T*& c : *list)
            if (c && died(*c->gameObject())) c = nullptr;
}

// The places in `objects` of those among `dead`, in order.
template <typename Died>
void slotsOf(const std::vector<SceneObject*>& dead, const std::vector<std::unique_ptr<SceneObject>>& objects,
             std::vector<size_t>& slots, Died died) {
    slots.clear();
    if (dead.size() <= kWalkedDeaths) {
        for (SceneObject* d : dead) {
            const auto it = std::find_if(objects.begin(), objects.end(), [d](const auto& o) { return o.get() == d; });
            if (it != objects.end()) slots.push_back(static_cast<size_t>(it - objects.begin()));
        }
        std::sort(slots.begin(), slots.end());
        slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
        return;
    }
    for (size_t i = 0; i < objects.size(); ++i)
        if (objects[i] && died(*objects[i])) slots.push_back(i);
}

}  // namespace

void Scene::sweepDestroyed() {
    if (!objectsDirty_ && !scriptsDirty_) return;
    // A script's object is the one that holds it; a script attached to a dying object by a destroy
    // hook is among its scripts by now.
    deadScripts_.clear();
    deadDrawn_.clear();
    for (const SceneObject* o : destroyedSinceSweep_) {
        deadScripts_.insert(deadScripts_.end(), o->scripts_.begin(), o->scripts_.end());
        for (const auto& c : o->components_)
            if (isWorldKind(c->drawKind())) deadDrawn_.push_back(c.get());
    }
    const auto died = [](const SceneObject& o) { return o.destroyed_; };
    blankDead(deadScripts_, {&scripts_, &updaters_, &fixedUpdaters_}, died);
    blankDead(deadDrawn_, {&drawn_}, died);
    for (auto* list : {&scripts_, &updaters_, &fixedUpdaters_})
        list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
    drawn_.erase(std::remove(drawn_.begin(), drawn_.end(), nullptr), drawn_.end());
    slotsOf(destroyedSinceSweep_, objects_, deadSlots_, died);
    for (size_t slot : deadSlots_) {
        objects_[slot]->sweepSlot_ = dead_.size();
        dead_.push_back(std::move(objects_[slot]));
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
    destroyedSinceSweep_.clear();
    deadScripts_.clear();
    deadDrawn_.clear();
    objectsDirty_ = scriptsDirty_ = false;
    // A spawned copy goes back to its pool when it died whole; an object that dies without its
    // copy's root leaves the copy, which is then freed when its root dies.
    for (auto& o : dead_)
        if (o->pool_ && o->poolRoot_ != o.get() && !o->poolRoot_->destroyed_) SpawnPool::forget(*o);
    for (auto& o : dead_)
        if (o && o->pool_ && o->poolRoot_ == o.get()) o->pool_->takeBack(*o, dead_);
    dead_.clear();  // components' destructors run here, once no list of the scene names them
}

void Scene::unloadAll() {
    while (!roots_.empty()) destroyNow(roots_.back());
    sweepDestroyed();
    objects_.clear();
    scripts_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    drawn_.clear();
    pendingStarts_.clear();
    pendingDestroys_.clear();
    scheduler_.clear();
    if (tweens_) tweens_->clear();
}

void Scene::moveRootTo(SceneObject& root, Scene& target) {
    std::vector<SceneObject*> subtree;
    collectSubtree(&root, subtree);
    // The pools of this scene stay here: what moves is no longer a copy any of them takes back.
    for (SceneObject* o : subtree) SpawnPool::forget(*o);
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) physics_->detach(**it);
    for (SceneObject* o : subtree) {
        auto owned = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
        target.objects_.push_back(std::move(*owned));
        stampListed(*o);
        objectsDirty_ = true;
        o->scene_ = &target;
        for (auto& c : o->components_) {
            if (isWorldKind(c->drawKind())) {
                if (auto it = std::find(drawn_.begin(), drawn_.end(), c.get()); it != drawn_.end()) drawn_.erase(it);
                target.listDrawn(*c);
            }
            auto* s = dynamic_cast<Script*>(c.get());
            if (!s) continue;
            unlistScript(*s);
            target.listScript(*s);
            for (auto& pending : pendingStarts_)
                if (pending.get() == s) pending.reset();
            if (s->awoken_) target.queueStart(*s);
        }
    }
    roots_.erase(std::remove(roots_.begin(), roots_.end(), &root), roots_.end());
    target.roots_.push_back(&root);
    for (SceneObject* o : subtree) target.physics_->attach(*o);
    for (SceneObject* o : subtree) target.physics_->attachJoints(*o);
}

void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const {
    for (size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i] && objects_[i]->isAlive()) fn(*objects_[i]);
}

size_t Scene::objectCount() const {
    return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                             [](const auto& o) { return o && o->isAlive(); }));
}

SceneObject* Scene::find(const std::string& path) const {
    size_t start = 0;
    SceneObject* current = nullptr;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        SceneObject* next = nullptr;
        if (!current) {
            for (SceneObject* r : roots_)
                if (r->name == part) {
                    next = r;
                    break;
                }
        } else {
            next = current->findChild(part);
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

SceneObject* Scene::findWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o && o->isAlive() && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Scene::findAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (o && o->isAlive() && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

Camera* Scene::mainCamera() const { return findObjectOfType<Camera>(); }

void Scene::broadcastAppPause(bool paused) {
    for (size_t i = 0; i < scripts_.size(); ++i)
        if (Script* s = scripts_[i]; s && s->awoken_ && s->isActiveAndEnabled()) s->onAppPause(paused);
}

void Scene::broadcastAppFocus(bool focused) {
    for (size_t i = 0; i < scripts_.size(); ++i)
        if (Script* s = scripts_[i]; s && s->awoken_ && s->isActiveAndEnabled()) s->onAppFocus(focused);
}

void Scene::broadcastAppQuit() {
    for (size_t i = 0; i < scripts_.size(); ++i)
        if (Script* s = scripts_[i]; s && s->awoken_) s->onAppQuit();
}

}  // namespace plat

namespace plat {

SceneObject* Scene::spawn(const Template& tmpl, Vec3 position, float rotationDeg, SceneObject* parent) {
    SpawnPool* pool = tmpl ? &poolFor(tmpl) : nullptr;
    if (pool && pool->hasCopy()) return respawn(*pool, position, rotationDeg, parent);
    std::string error;
    std::vector<SceneObject*> created;
    SceneObject* o = SceneLoader::instantiate(*this, tmpl, position, rotationDeg, parent, error, &created);
    if (!o) Log::errorf("cannot spawn {}: {}", tmpl.source.empty() ? "an empty template" : tmpl.source, error);
    else if (pool) pool->adopt(created);
    return o;
}

void Scene::stockSpawns(const Template& tmpl, size_t copies) {
    if (tmpl) poolFor(tmpl).stock(*this, copies);
}

SpawnPool& Scene::poolFor(const Template& tmpl) {
    for (auto& pool : pools_)
        if (pool->serves(tmpl)) return *pool;
    if (!patterns_) patterns_ = std::make_unique<Scene>(name_ + " (spawn patterns)", -1);
    pools_.push_back(std::make_unique<SpawnPool>(tmpl, *patterns_));
    return *pools_.back();
}

// As the loader makes a copy: listed in creation order, its scripts registered component by
// component, placed, then woken with its bodies.
SceneObject* Scene::respawn(SpawnPool& pool, Vec3 position, float rotationDeg, SceneObject* parent) {
    const size_t first = objects_.size();
    SceneObject* root = pool.takeOut(objects_, parent);
    if (parent) parent->transform_.children_.push_back(root);
    else roots_.push_back(root);
    // The copy was reset as its pattern reads, switches and local poses included; what each of its
    // objects keeps of its place in the tree is made again from them.
    for (SceneObject* m : root->poolMembers_) {
        m->transform_.forgetWorld();
        m->elementsBelow_ = 0;  // counted again as its rect transforms are registered
    }
    root->inheritActive();
    for (size_t i = first; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        stampListed(o);
        for (auto& c : o.components_) {
            c->onAttach();
            registerComponent(c.get());
        }
    }
    root->transform().setPosition(position);
    root->transform().setRotation(rotationDeg);
    // A copy of the list: a hook may take an object out of the copy while the batch wakes.
    std::vector<SceneObject*> batch;
    batch.swap(spawnBatch_);
    batch.assign(root->poolMembers_.begin(), root->poolMembers_.end());
    activateNewObjects(batch);
    batch.clear();
    spawnBatch_.swap(batch);
    return root;
}

}  // namespace plat
