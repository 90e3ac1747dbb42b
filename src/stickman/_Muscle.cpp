/*
 * Makes one muscle's turn through the turnTowards helper that Balance also uses, and reads a
 * muscle from scene data.
 */
#include "stickman/_Muscle.h"

#include "platform/physics/ShortestTurn.h"

void _Muscle::ActivateMuscle(float dt) const {
    if (plat::RigidBody* body = bone.get()) plat::turnTowards(*body, restRotation, force, dt);
}

namespace plat {

bool FieldCodec<_Muscle>::read(const nlohmann::json& j, _Muscle& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"bone\", \"restRotation\", \"force\"}");
    // Unknown keys are refused before any value is read, so a misspelt "forse" is an error instead
    // of a muscle left at force 0.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "bone" && it.key() != "restRotation" && it.key() != "force")
            return ctx.fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    // A key that is absent keeps the value already in out; the first bad value ends the read.
    if (j.contains("bone") && !FieldCodec<Ref<RigidBody>>::read(j["bone"], out.bone, ctx, path + "/bone")) return false;
    if (j.contains("restRotation") && !FieldCodec<float>::read(j["restRotation"], out.restRotation, ctx, path + "/restRotation"))
        return false;
    return !j.contains("force") || FieldCodec<float>::read(j["force"], out.force, ctx, path + "/force");
}

}  // namespace plat
