/*
 * The press stores the gap from pointer to object, including the object's z since the pointer's is
 * 0, so dragging causes no jump.
 */
#include "sandbox/DropAndClam.h"

#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "sandbox/PointerWorld.h"

void DropAndClam::onPointerDown() {
    if (!plat::Input::pointerDown()) return;
    offset = transform().position() - pointerWorldPoint(*scene());
    isDragging = true;
}

void DropAndClam::onPointerUp() { isDragging = false; }

void DropAndClam::update() {
    if (isDragging) transform().setPosition(pointerWorldPoint(*scene()) + offset);
}

RAGROOM_TYPE(DropAndClam) {}
