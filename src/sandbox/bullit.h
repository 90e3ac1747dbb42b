#pragma once
// A bullet that flies straight along its right direction and probes ahead with a ray: a hit
// damages an `Enemy` tagged "Enemy" and ends the bullet. It lives 3 s at most. `ShotLeft` is the
// same bullet that damages "Blue" enemies through TakeDamage and lives 2 s.
#include "platform/core/Script.h"

class bullit : public plat::Script {
public:
    float speed = 10;
    float distance = 0.2f;
    int damage = 1;
    int whatIsSolid = -1;  // layer mask of what the probe can hit

    void start() override;
    void update() override;

protected:
    virtual float lifetime() const { return 3; }
    virtual void hit(plat::SceneObject& other);
};

class ShotLeft : public bullit {
protected:
    float lifetime() const override { return 2; }
    void hit(plat::SceneObject& other) override;
};
