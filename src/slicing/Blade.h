#pragma once
// The slicing game's blade: while the pointer (the mouse or the first finger) is held, it follows
// the pointer as a trigger with a trail, and its trigger is on only while it moves faster than
// `minSliceVelocity`, so a blade held still cuts nothing.
#include "platform/core/Script.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/TrailRenderer.h"

class Blade : public plat::Script {
public:
    static inline plat::Ref<Blade> instance;

    float sliceForce = 5;
    float minSliceVelocity = 0.01f;
    float f = 0;  // the speed measured in the last frame: three times the distance per second

    plat::Vec3 Direction() const { return direction; }
    bool Slicing() const { return slicing; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void StartSlice();
    void ContinueSlice();
    void StopSlice();
    plat::Vec3 pointerWorldPoint() const;

    plat::Ref<plat::Camera> mainCamera;
    plat::Ref<plat::Collider> sliceCollider;
    plat::Ref<plat::TrailRenderer> sliceTrail;
    plat::Vec3 direction;
    bool slicing = false;
};
