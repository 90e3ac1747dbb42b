#pragma once
// Pans the main camera by dragging while its mode is on (a button toggles it), keeping the camera
// inside a box: x from -Min_x_F to x_F, y from Min_y_F to y_F.
#include "platform/core/Script.h"

class CameraDragger : public plat::Script {
public:
    float x_F = 0;
    float y_F = 0;
    float Min_x_F = 0;  // the distance to the left bound: the bound is -Min_x_F
    float Min_y_F = 0;  // the lower bound itself

    void update() override;
    void moveCamera();
    bool isReady() const { return ready; }

private:
    plat::Vec3 origin;
    bool dragging = false;
    bool ready = false;
};
