#pragma once
// A plain Box2D world holding a copy of another world's bodies: the same body types and poses,
// the same flags and mass, the same shapes with their sensor flags and filters, the same joints.
// It has no contact listener, no filter and no game on top: what one raw Box2D step of that world
// costs is the baseline the engine layer is measured against.
#include <box2d/box2d.h>

#include <memory>
#include <string>

namespace bench {

class BareWorld {
  public:
    // Copies `source`; false with a reason when it holds something this copy cannot reproduce.
    bool copyFrom(b2World& source, std::string& error);
    // One step with the engine's settings: 0.02 s, 8 velocity and 3 position iterations.
    void step();
    int bodyCount() const { return world_ ? world_->GetBodyCount() : 0; }
    int contactCount() const { return world_ ? world_->GetContactCount() : 0; }

  private:
    std::unique_ptr<b2World> world_;
};

}  // namespace bench
