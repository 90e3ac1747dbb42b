/*
 * One timer paces all the guns: while it is above 0, update only counts it down, and otherwise a
 * held trigger spawns a bullet and restarts it. Subclasses change only triggerHeld.
 */
#include "sandbox/Shout.h"

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"

bool Shout::triggerHeld() const { return plat::Input::key(plat::Input::kMouseButton1); }

void Shout::update() {
    if (timeBtwShots > 0) {
        timeBtwShots -= plat::Time::deltaTime();
        return;
    }
    if (!triggerHeld()) return;
    const plat::SceneObject* muzzle = shotPoint.get();
    // The muzzle gives only the position; the rotation is the gun's own.
    scene()->spawn(bullet, muzzle ? muzzle->transform().position() : transform().position(), transform().rotation());
    timeBtwShots = startTimeBtwShots;
}

template <typename G>
static void describeGun(plat::TypeBuilder<G>& t) {
    t.field("bullet", &G::bullet);
    t.field("shotPoint", &G::shotPoint);
    t.field("startTimeBtwShots", &G::startTimeBtwShots);
}

RAGROOM_TYPE(Shout) { describeGun(t); }
RAGROOM_TYPE(Shout1) { describeGun(t); }
RAGROOM_TYPE(ShotInBot) { describeGun(t); }
