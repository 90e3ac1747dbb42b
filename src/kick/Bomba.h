#pragma once
// Explosives. Each waits for its fuse, then finds every collider in its radius and pushes the
// bodies away from its centre. `Bomba` also damages the target and pays per target collider;
// `Bomba_Deff` only pushes, gently. Both leave one ground mark where they touch a wall afterwards.
#include <vector>

#include "kick/ObjectSpawner.h"
#include "platform/render/Animator.h"
#include "platform/core/Script.h"

class Bomba : public plat::Script {
public:
    float radio = 2;
    float forceExplosion = 500;
    float timeBtwshots = 2;
    int damag = 10;
    bool isExpl = false;
    bool footprint = false;
    int scoreDecrease = 1;
    plat::Ref<ObjectSpawner> spawner;
    plat::Ref<plat::Animator> anim;
    plat::Ref<plat::Animator> anim_exp;

    void start() override;
    void onTriggerStay(plat::Collider& other) override;

    Bomba() { hits_.reserve(kUsualCatch); }

protected:
    plat::Sequence startExplosion();
    plat::SequenceHandle fuse_;
    virtual void Explosion();
    // The blast's colliders, copied out of the shared query list (the hooks it calls may query
    // again). Kept with room made when the bomb is built, so a blast in play allocates nothing; a
    // pooled copy assigned from its template keeps the room.
    static constexpr size_t kUsualCatch = 256;
    std::vector<plat::Collider*> hits_;
};

class Bomba_Deff : public Bomba {
public:
    void update() override;

protected:
    void Explosion() override;
};

// Pushes the body of `target` away from `center`: force d * strength / (|d| + divisorOffset).
void pushAway(plat::SceneObject& target, plat::Vec2 center, float strength, float divisorOffset);
// Every collider within `radius` of `center`, in the order the physics query gives them.
const std::vector<plat::Collider*>& collidersAround(plat::Scene& scene, plat::Vec2 center, float radius);
