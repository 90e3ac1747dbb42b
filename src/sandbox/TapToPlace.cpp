/*
 * Spawn2 stores the choice in id and arms spaw_Bool; the next press seen by update runs place,
 * which disarms it. Subclasses hook in around the copy through beforePlacing and afterPlacing.
 */
#include "sandbox/TapToPlace.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "sandbox/PointerWorld.h"

void TapToPlace::start() { hideAllAtStart(); }

void TapToPlace::hideAllAtStart() { hideAll(); }

void TapToPlace::hideAll() {
    for (size_t k = 0; k < objectToSpawn.size(); ++k) showOutline(k, false);
}

void TapToPlace::showOutline(size_t k, bool on) {
    if (k >= Oblo.size()) return;
    if (plat::UiImage* img = Oblo[k].get()) img->gameObject()->setActive(on);
}

plat::SceneObject* TapToPlace::entry() const {
    if (id < 0 || static_cast<size_t>(id) >= objectToSpawn.size()) return nullptr;
    return objectToSpawn[static_cast<size_t>(id)].get();
}

void TapToPlace::Spawn2(int spawn) {
    if (spawn < 0 || static_cast<size_t>(spawn) >= objectToSpawn.size()) {
        plat::Log::warnf("{}: there is no entry {} to place", gameObject()->path(), spawn);
        // A bad index leaves an earlier choice and its outline as they were.
        return;
    }
    hideAll();
    showOutline(static_cast<size_t>(spawn), true);
    id = spawn;
    spaw_Bool = true;
}

void TapToPlace::update() {
    if (!spaw_Bool || !plat::Input::pointerDown()) return;
    place();
}

void TapToPlace::place() {
    beforePlacing();
    // If the entry is gone or has no source, nothing is copied, but the choice is still used up
    // and afterPlacing still runs.
    if (plat::SceneObject* e = entry(); e && e->source)
        scene()->spawn(plat::Template{e->source, e->path()}, pointerWorldPoint(*scene()), 0);
    spaw_Bool = false;
    showOutline(static_cast<size_t>(id), false);
    afterPlacing();
}

