/*
 * Shows one camera rig at a time by enabling it and disabling the other. A missing rig is skipped.
 */
#include "slingshot/CameraManager.h"

#include "platform/core/TypeRegistry.h"

void CameraManager::SwitchToIdleCam() {
    if (plat::CameraRig* idle = _idleCam.get()) idle->setEnabled(true);
    if (plat::CameraRig* follow = _followCam.get()) follow->setEnabled(false);
}

void CameraManager::SwitchToFollowCam(plat::Transform* followTransfom) {
    // The target is set before the rig is enabled, so it does not start on the previous
    // projectile.
    if (plat::CameraRig* follow = _followCam.get()) follow->follow(followTransfom);
    if (plat::CameraRig* idle = _idleCam.get()) idle->setEnabled(false);
    if (plat::CameraRig* follow = _followCam.get()) follow->setEnabled(true);
}

RAGROOM_TYPE(CameraManager) {
    t.field("_idleCam", &CameraManager::_idleCam);
    t.field("_followCam", &CameraManager::_followCam);
}
