#pragma once
// A gun that fires `bullet` from its muzzle at a fixed pace. `Shout` fires only while the second
// mouse button is held; `Shout1` and `ShotInBot` fire whenever their pause has run out.
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class Shout : public plat::Script {
public:
    plat::Template bullet;
    plat::Ref<plat::SceneObject> shotPoint;
    float startTimeBtwShots = 0.3f;

    void update() override;

protected:
    virtual bool triggerHeld() const;

private:
    float timeBtwShots = 0;
};

class Shout1 : public Shout {
protected:
    bool triggerHeld() const override { return true; }
};

class ShotInBot : public Shout1 {};
