#include "slingshot/Muscle.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

void Muscle::ActivateMuskul() {
    plat::RigidBody* body = bone.get();
    if (!body) return;
    const float r = body->transform().rotation();
    float d = RestRotation - r;
    d = std::clamp(d - 360.0f * std::floor(d / 360.0f), 0.0f, 360.0f);
    if (d > 180) d -= 360;
    const float t = std::clamp(force * plat::Time::deltaTime(), 0.0f, 1.0f);
    body->moveRotation(r + d * t);
}

bool plat::FieldCodec<Muscle>::read(const nlohmann::json& j, Muscle& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"bone\", \"RestRotation\", \"force\"}");
    if (!FieldCodec<Ref<RigidBody>>::read(j.value("bone", nlohmann::json()), out.bone, ctx, path + "/bone")) return false;
    if (j.contains("RestRotation") && !FieldCodec<float>::read(j["RestRotation"], out.RestRotation, ctx, path + "/RestRotation"))
        return false;
    return !j.contains("force") || FieldCodec<float>::read(j["force"], out.force, ctx, path + "/force");
}
