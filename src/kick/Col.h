#pragma once
// Switches its object's box collider off shortly after a contact, so a weapon stops shoving.
#include "platform/core/Script.h"

class Col : public plat::Script {
public:
    void onCollisionStay(const plat::Collision& c) override;

private:
    plat::Sequence switchOffSoon();
};
