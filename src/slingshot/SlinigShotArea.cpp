/*
 * Answers whether the pointer is over the touch area by asking the physics world for a collider at
 * that point.
 */
#include "slingshot/SlinigShotArea.h"

#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/PhysicsWorld.h"
#include "slingshot/InputManager.h"

bool SlinigShotArea::IsWithSliningInArea() const {
    const plat::Vec3 p = InputManager::PointerWorldPoint();
    // The layer mask is stored signed; the cast passes the same bits on.
    return scene()->physics().overlapPoint(p.xy(), static_cast<unsigned>(_slingsShotAreaMask)) != nullptr;
}

RAGROOM_TYPE(SlinigShotArea) { t.field("_slingsShotAreaMask", &SlinigShotArea::_slingsShotAreaMask); }
