#pragma once
// Position, rotation about z and scale of a scene object, relative to its parent.
#include <vector>

#include "platform/core/Math.h"

namespace plat {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject* object() const { return owner_; }
    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }

    Vec3 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }  // degrees about z
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(float degrees);
    void setLocalScale(Vec3 s);

    // The world pose is kept and made again only after this transform or one above it changed:
    // scripts, the physics bridge and drawing ask for it many times a frame, through deep chains.
    Vec3 position() const { return parent_ ? world().position : localPosition_; }
    float rotation() const { return parent_ ? world().rotation : localRotation_; }  // world degrees about z
    Vec3 lossyScale() const { return parent_ ? world().scale : localScale_; }
    void setPosition(Vec3 world);
    void setRotation(float worldDegrees);

    // Directions of the object's own axes in the world.
    Vec2 right() const { return Vec2(1, 0).rotated(rotation()); }
    Vec2 up() const { return Vec2(0, 1).rotated(rotation()); }
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    // Re-parents; the world pose is kept when `keepWorld` is true. A parent below this object or
    // in another scene is refused with a log line.
    void setParent(SceneObject* newParent, bool keepWorld = true);
    // Counts explicit writes, so the physics bridge can tell a script's teleport from its own motion.
    unsigned version() const { return version_; }

    struct Pose {
        Vec3 position;
        float rotation = 0;
        Vec3 scale{1, 1, 1};
    };
    // The world pose composed afresh from the local poses up to the root, reading nothing kept:
    // what the kept pose must equal, bit for bit (the scene tree check compares them).
    Pose walkedPose() const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class SpawnPool;
    void detachChild(SceneObject* child);
    bool canMoveUnder(const SceneObject& newParent) const;
    Pose localPose() const { return {localPosition_, localRotation_, localScale_}; }
    // A child's world pose from its parent's; the one formula for the kept pose and the walk.
    static Pose compose(const Pose& parent, const Pose& local);
    const Pose& world() const;
    // After a local value or the parent changed: this pose and every one below it are made again
    // when next asked. A stale pose has only stale poses below it, so the marking stops there.
    void markWorldStale();
    // For a pooled copy whose local values were written as its pattern reads them.
    void forgetWorld() { worldStale_ = true; }

    // What a pose read or write touches first, the rest after.
    SceneObject* parent_ = nullptr;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
    mutable bool worldStale_ = true;
    mutable Pose world_;
    SceneObject* owner_;
    std::vector<SceneObject*> children_;
};

}  // namespace plat
