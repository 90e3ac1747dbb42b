/*
 * Fires one bullet when the pause has run out and rounds are left, or starts a reload when none
 * are.
 */
#include "kick/ShoutScript.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void ShoutScript::update() {
    if (currentAmmo <= 0) {
        startSequence(reload());
        plat::Log::info("Coruntinue");
        return;
    }
    if (timeBtwShots <= 0) {
        scene()->spawn(bullet, muzzle(), transform().rotation());
        timeBtwShots = startTimeBtwShots;
        --currentAmmo;
        plat::Log::info("число пуль ==  " + std::to_string(currentAmmo));
    } else {
        // The update that ends the pause does not fire: a pause of 0.5 with frames of 0.25 takes
        // two updates, and the third shoots.
        timeBtwShots -= plat::Time::deltaTime();
    }
}

RAGROOM_TYPE(ShoutScript) { describeGun(t); }
