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

    Vec3 position() const;
    float rotation() const;  // world degrees about z
    Vec3 lossyScale() const;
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

private:
    friend class SceneObject;
    friend class Scene;
    friend class SpawnPool;
    void detachChild(SceneObject* child);
    bool canMoveUnder(const SceneObject& newParent) const;

    SceneObject* owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    unsigned version_ = 0;
};

}  // namespace plat
