#include "kick/ShoutScript.h"

#include <string>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

void ShoutScript::start() { currentAmmo = ammo; }

plat::Sequence ShoutScript::reload() {
    co_await plat::gameSeconds(realoadTime);
    currentAmmo = ammo;
}

void ShoutScript::update() {
    if (currentAmmo <= 0) {
        startSequence(reload());
        plat::Log::info("Coruntinue");
        return;
    }
    if (timeBtwShots <= 0) {
        const plat::Vec3 muzzle = shotPoint ? shotPoint->transform().position() : transform().position();
        scene()->spawn(bullet, muzzle, transform().rotation());
        timeBtwShots = startTimeBtwShots;
        --currentAmmo;
        plat::Log::info("число пуль ==  " + std::to_string(currentAmmo));
    } else {
        timeBtwShots -= plat::Time::deltaTime();
    }
}

RAGROOM_TYPE(ShoutScript) {
    t.field("bullet", &ShoutScript::bullet);
    t.field("shotPoint", &ShoutScript::shotPoint);
    t.field("startTimeBtwShots", &ShoutScript::startTimeBtwShots);
    t.field("ammo", &ShoutScript::ammo);
    t.field("realoadTime", &ShoutScript::realoadTime);
}
