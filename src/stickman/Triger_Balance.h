#pragma once
// Switches a Balance off while its object's trigger touches a wall (and, for Triger_Balance, the
// drag cursor), so the stickman can be pushed over or carried, and on again when the touch ends.
// There is no counting: leaving the first of two overlapping walls switches the balance back on.
#include <string>

#include "platform/core/Script.h"
#include "stickman/Balance.h"

// The one on the balanced body itself: it takes that body's Balance at start, also stops for the
// cursor, and says so in the log.
class Triger_Balance : public plat::Script {
public:
    plat::Ref<Balance> balance;

    void start() override;
    void onTriggerEnter(plat::Collider& other) override;
    void onTriggerExit(plat::Collider& other) override;

protected:
    virtual bool stopsFor(const std::string& tag) const { return tag == "wall" || tag == "Cursor"; }
    virtual void logStop() const;
    virtual void logProceed() const;
};

// Walls only, silent, and its balance is set in the scene, so one part's trigger can switch the
// balance of another part.
class Triger_Balance1 : public Triger_Balance {
public:
    void start() override {}

protected:
    bool stopsFor(const std::string& tag) const override { return tag == "wall"; }
    void logStop() const override {}
    void logProceed() const override {}
};
