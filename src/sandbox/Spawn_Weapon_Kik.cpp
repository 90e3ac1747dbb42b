/*
 * Keeps Spawn_Weapon's count and hiding, but searches for Detect and switches the outline images
 * rather than their objects. Because start leaves Spawn_Weapon::instance alone, a ShotBot pickup
 * does not reset this count through it.
 */
#include "sandbox/Spawn_Weapon_Kik.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "sandbox/Markers.h"

// No static instance of its own, unlike Spawn_Weapon.
void Spawn_Weapon_Kik::start() { TapToPlace::start(); }

void Spawn_Weapon_Kik::showOutline(size_t k, bool on) {
    if (k >= Oblo.size()) return;
    if (plat::UiImage* img = Oblo[k].get()) img->setEnabled(on);
}

void Spawn_Weapon_Kik::hideAllAtStart() {
    // Covers the whole of Oblo, whereas hideAll stops at the number of entries in objectToSpawn.
    for (auto& ref : Oblo)
        if (plat::UiImage* img = ref.get()) img->setEnabled(false);
}

plat::SceneObject* Spawn_Weapon_Kik::findMarked() const {
    const std::vector<Detect*> marked = scene()->findObjectsOfType<Detect>();
    return marked.empty() ? nullptr : marked.back()->gameObject();
}

void Spawn_Weapon_Kik::beforePlacing() {
    Spawn_Weapon::beforePlacing();
    plat::Log::infof("ID_Spawn = {}", id);
}

RAGROOM_TYPE(Spawn_Weapon_Kik) {
    t.field("objectToSpawn", &Spawn_Weapon_Kik::objectToSpawn);
    t.field("Oblo", &Spawn_Weapon_Kik::Oblo);
    t.op("Spawn2", &Spawn_Weapon_Kik::Spawn2);
}
