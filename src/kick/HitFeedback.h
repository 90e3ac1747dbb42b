#pragma once
// What a player sees and hears when a weapon lands on the target: a sound by the kind of hit, a
// burst at the contact point (sparks for blades and bullets, a blast for explosives), a "+N"
// label with the coins rising from there, and a small shove on the part that was hit. Hits that
// follow quickly add their coins to the label already rising ("+5", "+10", "+15") rather than
// stacking labels on one spot. Weapons reach it through `instance`; an arena without it plays its
// hits silently.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

namespace plat {
class RigidBody;
}

enum class HitKind { Blade, Blunt, Blast, Bullet };

class HitFeedback : public plat::Script {
public:
    static inline plat::Ref<HitFeedback> instance;

    plat::AssetPath stabSound, hitSound, blastSound, coinSound;
    plat::Ref<plat::SceneObject> sparks;  // particle bursts, moved to each hit
    plat::Ref<plat::SceneObject> blast;
    plat::Template coinLabel;             // an interface label with a RisingLabel
    plat::Ref<plat::SceneObject> canvas;  // where the coin labels go
    float shove = 1.2f;                   // impulse on the part hit, along the weapon's way
    float runWindow = 0.5f;               // seconds after a label appears in which hits add to it

    // A hit at `point` that paid `coins` (none shows no label); `part` is pushed along `direction`.
    void hit(HitKind kind, plat::Vec2 point, int coins, plat::RigidBody* part, plat::Vec2 direction);

    void awake() override;

private:
    void showCoins(plat::Vec2 point, int coins);
    // Adds the coins to the label of the run of hits still going on; false when there is none.
    bool addToRun(int coins);

    plat::Ref<plat::SceneObject> runLabel_;
    int runCoins_ = 0;
};
