/*
 * The count i decides whether a placement hides anything: it is 0 for the first and grows after
 * each one, until intid or a ShotBot pickup resets it. Hiding happens in beforePlacing, so the
 * search for a marked object cannot find the copy about to be made.
 */
#include "sandbox/Spawn_Weapon.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "sandbox/index_SC.h"

void Spawn_Weapon::start() {
    instance = plat::Ref<Spawn_Weapon>(this);
    TapToPlace::start();
}

void Spawn_Weapon::intid() { i = 0; }

plat::SceneObject* Spawn_Weapon::findMarked() const {
    const std::vector<index_SC*> marked = scene()->findObjectsOfType<index_SC>();
    return marked.empty() ? nullptr : marked.back()->gameObject();
}

void Spawn_Weapon::hidePrevious() {
    if (i == 0) return;
    // With nothing marked left (the player picked it up), the placement goes ahead and hides nothing new.
    if (plat::SceneObject* found = findMarked()) {
        CurObgect = plat::Ref<plat::SceneObject>(found);
        Weapon_ON_spaun.push_back(CurObgect);
    }
    for (auto& ref : Weapon_ON_spaun)
        if (plat::SceneObject* o = ref.get()) {
            o->setActive(false);
            plat::Log::info("Destroy");
        }
}

void Spawn_Weapon::beforePlacing() {
    hidePrevious();
    // Comes after the hiding, so an entry that was itself found and switched off ends up on.
    if (plat::SceneObject* e = entry()) e->setActive(true);
}

RAGROOM_TYPE(Spawn_Weapon) {
    t.field("objectToSpawn", &Spawn_Weapon::objectToSpawn);
    t.field("Oblo", &Spawn_Weapon::Oblo);
    t.op("Spawn2", &Spawn_Weapon::Spawn2);
    t.op("intid", &Spawn_Weapon::intid);
}
