#pragma once
// The grenade: damages the target without paying, and throws out four fragments for every body
// it pushes. Fragments are not bodies a grenade turns into more fragments, and only a bounded
// number of them live at once (the oldest go first), so grenades exploding together cannot
// multiply them without end.
#include <cstddef>
#include <vector>

#include "platform/render/Animator.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class LImonka : public plat::Script {
public:
    // Enough for a few grenades on the whole ragdoll at once; each live fragment is a body with
    // contacts, and thousands of them froze the arena.
    static constexpr size_t kMaxLiveFragments = 96;

    float radio = 2;
    float forceExplosion = 500;
    float timeBtwshots = 2;
    int damag = 10;
    plat::Template LimonkaObj;
    plat::Ref<plat::Animator> anim;

    LImonka() { hits_.reserve(kUsualCatch); }
    void start() override;
    void update() override;

    // Fragments of every grenade that are still alive, oldest first.
    static size_t liveFragments();

private:
    plat::Sequence startExplosion();
    plat::SequenceHandle fuse_;
    void Explosion();
    // What a burst does to the fragments: how many of those alive before it it retires (oldest
    // first) and how many of its own outlive it.
    struct Burst {
        size_t live;
        size_t retiredOld = 0;
        size_t thrown = 0;
        void throwOne();
    };
    static bool isFragment(const plat::SceneObject& o, size_t retired);
    void settle(const Burst& burst, plat::Vec3 at);
    bool isExpl = false;
    // As a bomb's: the blast's colliders, in room made when the grenade is built.
    static constexpr size_t kUsualCatch = 256;
    std::vector<plat::Collider*> hits_;

    static inline std::vector<plat::Ref<plat::SceneObject>> fragments_;
};
