#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace plat {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    ++version_;
}

void Transform::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    ++version_;
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    ++version_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    const Transform& p = parent_->transform();
    // The parent's position once: asked twice, every level above would double the walk.
    const Vec3 pp = p.position();
    const Vec3 ps = p.lossyScale();
    const Vec2 scaled(localPosition_.x * ps.x, localPosition_.y * ps.y);
    const Vec2 world = pp.xy() + scaled.rotated(p.rotation());
    return {world.x, world.y, pp.z + localPosition_.z * ps.z};
}

float Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() + localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec3 ps = parent_->transform().lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

Vec2 Transform::transformPoint(Vec2 local) const {
    const Vec3 s = lossyScale();
    return position().xy() + Vec2(local.x * s.x, local.y * s.y).rotated(rotation());
}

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

void Transform::setRotation(float worldDegrees) {
    setLocalRotation(parent_ ? worldDegrees - parent_->transform().rotation() : worldDegrees);
}

void Transform::detachChild(SceneObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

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
    const Vec3 worldPos = position();
    const float worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();
    if (parent_) parent_->transform().detachChild(owner_);
    parent_ = newParent;
    if (parent_) parent_->transform().children_.push_back(owner_);
    owner_->scene()->onParentChanged(*owner_, newParent);
    if (keepWorld) {
        if (parent_) {
            const Vec3 ps = parent_->transform().lossyScale();
            localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1,
                           ps.z != 0 ? worldScale.z / ps.z : 1};
        } else {
            localScale_ = worldScale;
        }
        setPosition(worldPos);
        setRotation(worldRot);
    }
    ++version_;
    if (wasActive != owner_->activeInHierarchy()) owner_->propagateActivation(owner_->activeInHierarchy());
}

}  // namespace plat
