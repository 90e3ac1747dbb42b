#pragma once
// Drives the camera of its own object from camera rigs: each frame the view takes the pose of the
// live rig that is on (the highest priority among them); when that rig changes, the view eases from
// where it stood to the new rig over `blendTime` seconds of game time (quadratic in and out), the
// new rig moving meanwhile. With no rig on, the view stays where it is. The camera's z is kept.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace plat {

class Camera;
class CameraRig;

class CameraBrain : public Script {
public:
    std::vector<Ref<CameraRig>> rigs;
    float blendTime = 0.6f;

    // The rig the view is on or easing to; null when none is on.
    CameraRig* activeRig() const { return active_.get(); }
    bool isBlending() const { return blendElapsed_ < blendTime; }

    void start() override;
    void update() override;

private:
    CameraRig* pickRig() const;
    void apply(Vec2 position, float size);

    Ref<CameraRig> active_;
    Vec2 fromPosition_{};
    float fromSize_ = 5;
    float blendElapsed_ = 1e9f;
};

}  // namespace plat
