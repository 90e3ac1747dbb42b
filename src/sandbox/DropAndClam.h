#pragma once
// Lets the player drag this object with the pointer: pressed on, it follows the pointer, keeping
// where it was grabbed, until released.
#include "platform/core/Script.h"

class DropAndClam : public plat::Script {
public:
    void onPointerDown() override;
    void onPointerUp() override;
    void update() override;

private:
    plat::Vec3 offset;
    bool isDragging = false;
};
