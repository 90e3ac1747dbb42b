/*
 * Turns one body a step toward its rest angle, and reads its settings from JSON.
 */
#include "slingshot/Muscle.h"

#include "platform/core/Time.h"
#include "platform/physics/ShortestTurn.h"

void Muscle::ActivateMuskul() {
    plat::RigidBody* body = bone.get();
    if (body) plat::turnTowards(*body, RestRotation, force, plat::Time::deltaTime());
}

// A missing "bone" is read as null, while a missing "RestRotation" or "force" keeps the value
// already in `out`. The first field that fails ends the read.
bool plat::FieldCodec<Muscle>::read(const nlohmann::json& j, Muscle& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"bone\", \"RestRotation\", \"force\"}");
    if (!FieldCodec<Ref<RigidBody>>::read(j.value("bone", nlohmann::json()), out.bone, ctx, path + "/bone")) return false;
    if (j.contains("RestRotation") && !FieldCodec<float>::read(j["RestRotation"], out.RestRotation, ctx, path + "/RestRotation"))
        return false;
    return !j.contains("force") || FieldCodec<float>::read(j["force"], out.force, ctx, path + "/force");
}
