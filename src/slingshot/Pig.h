#pragma once
// An uncounted breakable piece of a level (glass, a crate): one contact harder than `stamina` breaks
// it. It pays nothing and is not in the level manager's list. A break leaves shards and a sound
// where the piece stood (our addition, so every break is heard and seen), and happens once.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"
#include "platform/core/Template.h"

class Pig : public plat::Script {
  public:
    float stamina = 5;
    plat::Template _breakParticle;
    plat::AssetPath _breakClip;

    bool isBroken() const { return broken_; }
    void onCollisionEnter(const plat::Collision& c) override;

  private:
    bool broken_ = false;
};
