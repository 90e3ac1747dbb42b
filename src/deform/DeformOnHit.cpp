/*
 * Passes a hit on to the SpriteDeformer2 of the same object, if it has one.
 */
#include "deform/DeformOnHit.h"

#include "deform/SpriteDeformer2.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeRegistry.h"

void DeformOnHit::onCollisionEnter(const plat::Collision& c) {
    const float speed = c.relativeVelocity.length();
    // Written as a negation so that a NaN speed is rejected too; a speed equal to minSpeed does
    // nothing.
    if (!(speed > minSpeed) || c.contactCount < 1) return;
    if (auto* jelly = gameObject()->getComponent<SpriteDeformer2>()) {
        const plat::Vec2 p = c.contacts[0].point;
        jelly->AddDeformingForce({p.x, p.y, 0}, strength * speed);
    }
}

RAGROOM_TYPE(DeformOnHit) {
    t.field("strength", &DeformOnHit::strength);
    t.field("minSpeed", &DeformOnHit::minSpeed);
}
