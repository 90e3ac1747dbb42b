#pragma once
// One limb bone of a stickman and the angle it keeps: a plain record that the scene fills inside
// StickmanController, not a script.
#include "platform/core/FieldCodec.h"
#include "platform/physics/RigidBody.h"

struct _Muscle {
    plat::Ref<plat::RigidBody> bone;
    float restRotation = 0;
    float force = 0;

    // One shortest-turn step of `bone` towards `restRotation`; a missing bone is skipped.
    void ActivateMuscle(float dt) const;
};

namespace plat {
template <>
struct FieldCodec<_Muscle> {
    static bool read(const nlohmann::json& j, _Muscle& out, LoadContext& ctx, const std::string& path);
};
}  // namespace plat
