#include "kick/InstaniateWeapon.h"

#include <string>

#include "platform/render/Camera.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/TypeRegistry.h"

void InstaniateWeapon::awake() { instance = plat::Ref<InstaniateWeapon>(this); }

void InstaniateWeapon::update() {
    // While the game is paused (the ad break's countdown sets the time scale to 0) the spawn's
    // short game-time wait never ends, so every tap would wait and all of them would land in the
    // one frame time resumes: a paused game spawns nothing.
    if (plat::Time::timeScale() == 0) return;
    if (plat::SaveStore::shared().getInt("Activate") == 0 && plat::Input::pointerDown() && !isGun) startSequence(num());
}

plat::Sequence InstaniateWeapon::num() {
    co_await plat::nextFrame();
    co_await plat::gameSeconds(0.01);
    // Read again: whichever of the drag tool and this spawner saw the press first, a press that
    // grabbed a body spawns nothing.
    const int activate = plat::SaveStore::shared().getInt("Activate");
    plat::Log::info("ОГОНЬ=    " + std::to_string(activate));
    if (activate != 0) co_return;
    plat::Log::info("ОГОНЬ1");
    plat::Camera* cam = scene()->mainCamera();
    if (!cam) co_return;
    if (indexWeapon < 0 || indexWeapon >= static_cast<int>(Weapon.size())) {
        plat::Log::warnf("weapon slot {} has no weapon (the arena has {})", indexWeapon, Weapon.size());
        co_return;
    }
    const plat::Vec2 pointer = plat::Input::pointerPosition();
    const plat::Vec3 at = cam->screenToWorld({pointer.x, pointer.y, 0});
    scene()->spawn(Weapon[static_cast<size_t>(indexWeapon)], at, 0);
}

RAGROOM_TYPE(InstaniateWeapon) { t.field("Weapon", &InstaniateWeapon::Weapon); }
