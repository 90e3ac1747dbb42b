/*
 * Samples a projectile's flight into a line. `Begin` resets the line and the clock, and
 * fixedUpdate adds points until time runs out or the projectile is gone.
 */
#include "slingshot/ShotTrail.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void ShotTrail::Begin(plat::SceneObject* projectile) {
    projectile_ = plat::Ref<plat::SceneObject>(projectile);
    elapsed_ = 0;
    if (plat::LineRenderer* l = line.get()) {
        l->clear();
        if (projectile) l->setPosition(0, projectile->transform().position());
    }
}

void ShotTrail::fixedUpdate() {
    plat::SceneObject* p = projectile_.get();
    plat::LineRenderer* l = line.get();
    if (!p || !l || elapsed_ >= maxSeconds) return;
    elapsed_ += plat::Time::fixedDeltaTime();
    const plat::Vec3 at = p->transform().position();
    // Measured from the last stored point, not the last step: at spacing 0.1, a body moving
    // straight by 0.04 per step adds a point every third step.
    if (l->positions.empty() || (at.xy() - l->positions.back().xy()).length() >= spacing)
        l->setPosition(l->positionCount(), at);
}

RAGROOM_TYPE(ShotTrail) {
    t.field("line", &ShotTrail::line);
    t.field("maxSeconds", &ShotTrail::maxSeconds);
    t.field("spacing", &ShotTrail::spacing);
}
