#pragma once
// Switches the view between the idle rig (the whole level) and the rig that follows a projectile.
#include "platform/core/Script.h"
#include "platform/render/CameraRig.h"

class CameraManager : public plat::Script {
  public:
    plat::Ref<plat::CameraRig> _idleCam;
    plat::Ref<plat::CameraRig> _followCam;

    void SwitchToIdleCam();
    void SwitchToFollowCam(plat::Transform* followTransfom);

    void awake() override { SwitchToIdleCam(); }
};
