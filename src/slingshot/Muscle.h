#pragma once
// One body that a `Rigid_Controller` keeps turned toward its rest angle.
#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"
#include "platform/physics/RigidBody.h"

struct Muscle {
    plat::Ref<plat::RigidBody> bone;
    float RestRotation = 0;  // degrees
    float force = 0;         // share of the remaining angle closed per second

    // Sends the body a part of the way, the shorter way round; run once per frame.
    void ActivateMuskul();
};

template <>
struct plat::FieldCodec<Muscle> {
    static bool read(const nlohmann::json& j, Muscle& out, LoadContext& ctx, const std::string& path);
};
