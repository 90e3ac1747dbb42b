/*
 * Learns from a template's pattern how to remake a copy: parent indices, one copy function per
 * component, and the references between the pattern's objects. These tables go by position in the
 * pattern, so a copy's members must keep the pattern's order from `adopt` through `takeBack` to
 * `takeOut`. A waiting copy still holds the values of its last life until `takeOut` resets it.
 * When the pattern cannot be learned, `reusable_` stays false, copies are not adopted and none are
 * stocked.
 */
#include "platform/core/SpawnPool.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

namespace plat {
namespace {

// Works on lists of raw and of owning pointers alike, since `&*` gives the plain address of
// either. A null item, such as the parent of a root, matches nothing and gives -1.
template <typename T>
std::ptrdiff_t indexOf(const std::vector<T>& list, const void* item) {
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<const void*>(&*list[i]) == item) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// The cast to `const void*` gives the start of the most derived object, so a field's distance from
// it is the same in every component of that class.
const char* bytesOf(const Component& c) { return static_cast<const char*>(dynamic_cast<const void*>(&c)); }

}  // namespace

SpawnPool::SpawnPool(const Template& tmpl, Scene& patterns) : template_(tmpl) {
    std::string error;
    if (!SceneLoader::buildPattern(patterns, tmpl, pattern_, error)) {
        Log::warnf("{}: spawned copies are built anew each time: {}", tmpl.source, error);
        return;
    }
    reusable_ = pattern_.reusable && learnPattern();
}

// Fills the tables, and gives up at the first thing that cannot be repeated on a copy. Tables left
// half filled are harmless, because `reusable_` then stays false.
bool SpawnPool::learnPattern() {
    const auto& objects = pattern_.objects;
    parents_.assign(objects.size(), 0);
    for (size_t i = 1; i < objects.size(); ++i) {
        const std::ptrdiff_t parent = indexOf(objects, objects[i]->transform().parent());
        if (parent < 0) return false;
        parents_[i] = static_cast<size_t>(parent);
    }
    for (const SceneObject* o : objects)
        for (const auto& c : o->components()) {
            const TypeInfo* info = TypeRegistry::get().find(c->typeName());
            if (!info || !info->assign) return false;
            // One flat list across all objects; `stock` and `reset` walk objects and components in
            // this same order with a running index.
            assigns_.push_back(info->assign);
        }
    for (const RefNote& note : pattern_.refs)
        if (!learnBinding(note)) return false;
    return true;
}

// Turns one noted reference, held as addresses in the pattern, into indices and a byte offset that
// fit any copy.
bool SpawnPool::learnBinding(const RefNote& note) {
    if (!note.owner) return false;
    const auto& objects = pattern_.objects;
    Binding b{};
    // The object count, one past the last index, stands for "owner not found" and also keeps the
    // search loop going.
    b.ownerObject = objects.size();
    for (size_t i = 0; i < objects.size() && b.ownerObject == objects.size(); ++i)
        if (const std::ptrdiff_t j = indexOf(objects[i]->components(), note.owner); j >= 0) {
            b.ownerObject = i;
            b.ownerComponent = static_cast<size_t>(j);
        }
    if (b.ownerObject == objects.size()) return false;
    // Only a field inside the component itself: an element of a list lives elsewhere, and the
    // list's copy would still name the pattern.
    const TypeInfo* owner = TypeRegistry::get().find(note.owner->typeName());
    b.offset = static_cast<const char*>(note.field) - bytesOf(*note.owner);
    if (!owner || b.offset < 0 || static_cast<size_t>(b.offset) >= owner->size) return false;
    const std::ptrdiff_t target = indexOf(objects, note.object);
    if (target < 0) return false;
    b.targetObject = static_cast<size_t>(target);
    b.targetComponent = note.component ? indexOf(note.object->components(), note.component) : -1;
    // -1 is also what a reference to the object itself stores, so a component that was not found
    // must be refused here.
    if (note.component && b.targetComponent < 0) return false;
    b.bind = note.bind;
    bindings_.push_back(b);
    return true;
}

// Only the root holds the member list; the others reach it through `poolRoot_` and know their own
// slot by `poolIndex_`. A copy whose object count differs from the pattern's is left unpooled.
void SpawnPool::adopt(const std::vector<SceneObject*>& created) {
    if (!reusable_ || created.size() != pattern_.objects.size()) return;
    SceneObject* root = created.front();
    root->poolMembers_ = created;
    for (size_t i = 0; i < created.size(); ++i) {
        created[i]->pool_ = this;
        created[i]->poolRoot_ = root;
        created[i]->poolIndex_ = i;
    }
}

void SpawnPool::stock(Scene& scene, size_t copies) {
    if (!reusable_) return;
    const size_t size = pattern_.objects.size();
    std::vector<SceneObject*> members;
    // Only waiting copies count, not those in play: with 3 objects per copy and 6 waiting objects,
    // 2 copies wait, so asking for 5 builds 3 more.
    for (size_t waiting = copies_.size() / size; waiting < copies; ++waiting) {
        members.clear();
        size_t component = 0;
        for (const SceneObject* model : pattern_.objects) {
            auto o = std::make_unique<SceneObject>(&scene, model->name);
            // Given the pattern's values now, so its strings and lists already have their room when
            // a spawn sets them again.
            for (const auto& c : model->components_)
                assigns_[component++](*o->holdComponent(TypeRegistry::get().find(c->typeName())->create(), c->typeName()), *c);
            members.push_back(o.get());
            copies_.push_back(std::move(o));
        }
        // Linked as the pattern is, so each list of children has its room before a spawn fills it.
        for (size_t i = 1; i < size; ++i) members[parents_[i]]->transform_.children_.push_back(members[i]);
        adopt(members);
    }
}

// Tells whether a dead copy still matches the pattern's tables. A member that left, survived,
// moved to another parent or changed scene makes it unfit.
bool SpawnPool::wholeAsMade(const SceneObject& root) const {
    const auto& members = root.poolMembers_;
    if (members.size() != pattern_.objects.size()) return false;
    for (size_t i = 0; i < members.size(); ++i) {
        const SceneObject* m = members[i];
        if (!m || !m->destroyed_ || m->pool_ != this || m->scene_ != root.scene_) return false;
        // The root is exempt, as it may have been spawned below any parent.
        if (i > 0 && m->transform_.parent_ != members[parents_[i]]) return false;
        // A component added while it lived would follow the copy into its next life.
        if (m->components_.size() != pattern_.objects[i]->components_.size()) return false;
    }
    return true;
}

void SpawnPool::takeBack(SceneObject& root, std::vector<std::unique_ptr<SceneObject>>& dead) {
    if (!wholeAsMade(root)) {
        // The members stay in `dead`, and with `pool_` cleared a later `forget` on them returns at
        // once without reaching for a root that may be gone.
        for (SceneObject* m : root.poolMembers_)
            if (m) {
                m->pool_ = nullptr;
                m->poolRoot_ = nullptr;
            }
        return;
    }
    // `sweepSlot_` is the member's place in `dead`. Going by member order rather than sweep order
    // keeps each copy in one run, root first, as `takeOut` expects.
    for (SceneObject* m : root.poolMembers_) copies_.push_back(std::move(dead[m->sweepSlot_]));
}

// When the root leaves, the other members are released, since the member list goes with it. When
// another member leaves, only its slot is emptied, which makes `wholeAsMade` fail later.
void SpawnPool::forget(SceneObject& o) {
    if (!o.pool_) return;
    if (o.poolRoot_ == &o) {
        for (SceneObject* m : o.poolMembers_)
            if (m && m != &o) {
                m->pool_ = nullptr;
                m->poolRoot_ = nullptr;
            }
    } else if (o.poolRoot_) {
        o.poolRoot_->poolMembers_[o.poolIndex_] = nullptr;
    }
    o.pool_ = nullptr;
    o.poolRoot_ = nullptr;
}

// `component` runs on through the whole copy, so the objects must be reset in pattern order, from
// index 0.
void SpawnPool::reset(SceneObject& o, size_t index, SceneObject* parent, const SceneObject& root, size_t& component) {
    const SceneObject& model = *pattern_.objects[index];
    o.beginNewLife();
    o.name = model.name;
    o.tag = model.tag;
    o.layer = model.layer;
    o.activeSelf_ = model.activeSelf_;
    o.dying_ = o.destroyed_ = false;
    o.destroyDue_ = 1e300;
    o.source.reset();
    Transform& t = o.transform_;
    t.children_.clear();
    t.parent_ = index == 0 ? parent : root.poolMembers_[parents_[index]];
    // The parent must already have been reset, or its own `children_.clear()` would drop this link
    // again.
    if (index > 0) t.parent_->transform_.children_.push_back(&o);
    t.localPosition_ = model.transform_.localPosition_;
    t.localRotation_ = model.transform_.localRotation_;
    t.localScale_ = model.transform_.localScale_;
    ++t.version_;
    for (size_t j = 0; j < o.components_.size(); ++j) {
        assigns_[component++](*o.components_[j], *model.components_[j]);
        o.components_[j]->beginNewLife();
    }
}

// Call only while `hasCopy()` is true: with nothing waiting, the subtraction below would wrap
// around.
SceneObject* SpawnPool::takeOut(std::vector<std::unique_ptr<SceneObject>>& objects, SceneObject* parent) {
    const size_t count = pattern_.objects.size();
    // Takes the last copy: with 3 objects per copy and 6 waiting, the run starts at 3 and the
    // first copy stays put.
    const size_t first = copies_.size() - count;
    SceneObject& root = *copies_[first];
    size_t component = 0;
    for (size_t i = 0; i < count; ++i) {
        reset(*copies_[first + i], i, parent, root, component);
        objects.push_back(std::move(copies_[first + i]));
    }
    // Drops the pointers emptied by the moves. The objects themselves did not move, so `root`
    // stays valid.
    copies_.resize(first);
    // Has to follow every reset: the assigns copied references that name the pattern's objects,
    // and a Ref bound before its target began a new life would read empty.
    for (const Binding& b : bindings_) {
        Component& owner = *root.poolMembers_[b.ownerObject]->components_[b.ownerComponent];
        SceneObject* target = root.poolMembers_[b.targetObject];
        Component* targetComponent =
            b.targetComponent < 0 ? nullptr : target->components_[static_cast<size_t>(b.targetComponent)].get();
        b.bind(const_cast<char*>(bytesOf(owner)) + b.offset, target, targetComponent);
    }
    return &root;
}

}  // namespace plat
