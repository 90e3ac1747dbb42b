#pragma once
// A sticky grabber: while its key is held, whatever the object touches is joined to it (or, with
// no body to hold, the object is pinned where it is); once the key is up, one joint lets go each
// frame. The joints are hinges locked at their angle.
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/physics/HingeJoint.h"

class ClikClak : public plat::Script {
public:
    std::string mouseButton = "mouse1";  // a key name; the second mouse button reads as "mouse1"

    void update() override;
    void onCollisionEnter(const plat::Collision& c) override;

    int heldJoints() const;

private:
    bool hold = false;
    std::vector<plat::Ref<plat::HingeJoint>> joints_;  // kept for reuse: a released joint is switched off
};
