/*
 * Keeps local poses as the stored truth and derives world poses from them on demand. Writing a
 * local value raises the version and marks the kept world poses below as stale; the next read
 * composes them again from the parent down. World setters convert into the parent's space and go
 * through the local setters, and re-parenting uses them to hold an object in place.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
    markWorldStale();
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    ++version_;
    markWorldStale();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
    markWorldStale();
}

// Scales, then rotates, then shifts: with a parent at (10, 0), turned 180 degrees and scaled by 2,
// local (1, 0) becomes (2, 0), then (-2, 0), then world (8, 0). Depth is scaled but not rotated.
Transform::Pose Transform::compose(const Pose& parent, const Pose& local) {
    const Vec2 scaled(local.position.x * parent.scale.x, local.position.y * parent.scale.y);
    const Vec2 world = parent.position.xy() + scaled.rotated(parent.rotation);
    return {{world.x, world.y, parent.position.z + local.position.z * parent.scale.z},
            parent.rotation + local.rotation,
            {parent.scale.x * local.scale.x, parent.scale.y * local.scale.y, parent.scale.z * local.scale.z}};
}

// Ancestors are refreshed first, so no stale pose is left above a fresh one; the early return in
// `markWorldStale` depends on that.
const Transform::Pose& Transform::world() const {
    if (worldStale_) {
        world_ = parent_ ? compose(parent_->transform_.world(), localPose()) : localPose();
        worldStale_ = false;
    }
    return world_;
}

Transform::Pose Transform::walkedPose() const {
    return parent_ ? compose(parent_->transform_.walkedPose(), localPose()) : localPose();
}

void Transform::markWorldStale() {
    if (worldStale_) return;
    worldStale_ = true;
    for (SceneObject* child : children_) child->transform_.markWorldStale();
}

Vec2 Transform::transformPoint(Vec2 local) const {
    const Vec3 s = lossyScale();
    return position().xy() + Vec2(local.x * s.x, local.y * s.y).rotated(rotation());
}

// Undoes `transformPoint` in reverse order. An axis scaled to 0 has no inverse and gives 0.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    const Vec3 s = lossyScale();
    const Vec2 d = (world - position().xy()).rotated(-rotation());
    return {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

void Transform::setPosition(Vec3 world) {
    if (!parent_) {
        setLocalPosition(world);
        return;
    }
    const Transform& p = parent_->transform();
    const Vec2 local = p.inverseTransformPoint(world.xy());
    const float ps = p.lossyScale().z;
    setLocalPosition({local.x, local.y, ps != 0 ? (world.z - p.position().z) / ps : 0});
}

// World 90 below a parent at 30 is stored as 60.
void Transform::setRotation(float worldDegrees) {
    setLocalRotation(parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees);
}

void Transform::detachChild(SceneObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// Walks from the new parent up to its root; meeting the owner on the way means the move would
// close a loop.
bool Transform::canMoveUnder(const SceneObject& newParent) const {
    const char* why = nullptr;
    if (newParent.scene() != owner_->scene()) why = "that object belongs to another scene";
    for (const SceneObject* o = &newParent; o && !why; o = o->transform().parent())
        if (o == owner_) why = "that object is below it";
    if (why) Log::warnf("{} cannot move under {}: {}; it keeps its parent", owner_->path(), newParent.path(), why);
    return !why;
}

void Transform::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == owner_) return;
    // A parent from below would make a loop that every walk up the tree follows for ever; one from
    // another scene would outlive or be outlived by the child.
    if (newParent && !canMoveUnder(*newParent)) return;
    // Read before the links change, since afterwards these would answer for the new parent.
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();
    const int elements = owner_->elementsBelow_;
    if (parent_) {
        parent_->transform().detachChild(owner_);
        if (elements) parent_->addElementsBelow(-elements);
    }
    parent_ = newParent;
    if (parent_) {
        parent_->transform().children_.push_back(owner_);
        if (elements) parent_->addElementsBelow(elements);
    }
    markWorldStale();
    owner_->inheritActive();
    owner_->scene()->onParentChanged(*owner_, newParent);
    if (keepWorld) {
        if (parent_) {
            const Vec3 ps = parent_->transform().lossyScale();
            // World scale 6 below a parent scaled by 2 becomes 3; below a 0 scale it falls back to
            // 1. This direct write marks nothing stale, but `setPosition` just after does.
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1,
                           ps.z != 0 ? worldScale.z / ps.z : 1};
        } else {
            localScale_ = worldScale;
        }
        setPosition(worldPos);
        setRotation(worldRot);
    }
    // Counts the move even when `keepWorld` is false and no setter ran.
    ++version_;
    // Comes last, so activation callbacks find the new links and pose in place.
    if (wasActive != owner_->activeInHierarchy()) owner_->propagateActivation(owner_->activeInHierarchy());
}

}  // namespace plat
