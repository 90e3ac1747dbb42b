#pragma once
// Makes an interface element arrive instead of appearing: each time it is switched on it rises
// from `from` pixels below its place with a slight overshoot, over `duration` seconds of real
// time (a win panel pops in while the game may be paused), and plays `sound`.
#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

class PopIn : public Script {
public:
    Vec2 from{0, -420};
    float duration = 0.45f;
    AssetPath sound;

    void onEnable() override;
    void update() override;

private:
    Vec3 place_{};
    float age_ = 0;
    bool moving_ = false;
    bool placeKnown_ = false;
};

}  // namespace plat
