/*
 * Checks wheel pieces as they load, draws one by weight and turns the wheel to it with a tween.
 * The winner is settled in spin before anything moves; the animation only shows it. Only its index
 * travels through the tween to finishSpin, which reads the piece from the list again at the end. A
 * flag set in spin and cleared in finishSpin keeps two spins from overlapping.
 */
#include "platform/services/PrizeWheel.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace plat {

bool FieldCodec<PrizeWheelPiece>::read(const nlohmann::json& j, PrizeWheelPiece& out, LoadContext& ctx,
                                       const std::string& path) {
    if (!j.is_object()) return ctx.fail(path, "expected {\"label\", \"amount\", \"chance\"}");
    // Unknown keys fail the load, so a misspelt "chance" cannot silently leave the default weight
    // in place. A missing key is allowed and keeps what the piece already had.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "label" && it.key() != "amount" && it.key() != "chance")
            return ctx.fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    if (j.contains("label") && !FieldCodec<std::string>::read(j["label"], out.label, ctx, path + "/label"))
        return false;
    if (j.contains("amount") && !FieldCodec<int32_t>::read(j["amount"], out.amount, ctx, path + "/amount"))
        return false;
    if (j.contains("chance") && !FieldCodec<float>::read(j["chance"], out.chance, ctx, path + "/chance"))
        return false;
    if (out.chance < 0) return ctx.fail(path + "/chance", "a chance cannot be negative");
    return true;
}

float PrizeWheel::totalChance() const {
    float total = 0;
    for (const PrizeWheelPiece& p : pieces) total += p.chance;
    return total;
}

// Walks the weights, taking each off the threshold until it falls inside one. With weights 1, 0, 3
// and u = 0.5 the threshold starts at 2, drops to 1 after piece 0, skips piece 1 and lands in
// piece 2.
int PrizeWheel::pick(float u) const {
    const float total = totalChance();
    if (!(total > 0)) return -1;
    float threshold = u * total;
    int last = -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const float chance = pieces[i].chance;
        if (chance <= 0) continue;
        last = static_cast<int>(i);
        if (threshold < chance) return last;
        threshold -= chance;
    }
    return last;  // rounding left a sliver past the last weight
}

float PrizeWheel::chancePercent(int index) const {
    const float total = totalChance();
    if (index < 0 || static_cast<size_t>(index) >= pieces.size() || !(total > 0)) return 0;
    return pieces[static_cast<size_t>(index)].chance / total * 100.0f;
}

float PrizeWheel::angleOf(int index) const {
    return pieces.empty() ? 0.0f : 360.0f * static_cast<float>(index) / static_cast<float>(pieces.size());
}

bool PrizeWheel::spin() {
    if (spinning_) {
        Log::warnf("{}: the prize wheel is already spinning", gameObject()->path());
        return false;
    }
    const int chosen = pick(Random::value());
    if (chosen < 0) {
        Log::warnf("{}: the prize wheel has no piece that can win", gameObject()->path());
        return false;
    }
    SceneObject* turning = wheel.get() ? wheel.get() : gameObject();
    const float from = turning->transform().localRotation();
    const float share = 360.0f / static_cast<float>(pieces.size());
    // Somewhere inside the piece, not always dead centre, so the wheel does not look rigged.
    const float inside = Random::range(-0.35f, 0.35f) * share;
    // The double fmod brings the difference into 0 to 360, so the wheel never turns backwards.
    // From 350 to a target of 90 the difference is -260, which becomes 100 forward.
    const float forward = std::fmod(std::fmod(angleOf(chosen) + inside - from, 360.0f) + 360.0f, 360.0f);
    const float to = from + 360.0f * static_cast<float>(std::max(0, fullTurns)) + forward;
    spinning_ = true;
    Ref<SceneObject> turningRef(turning);
    turning_ = scene()->tweens().tween(
        this, from, to, spinDuration, 0, Ease::QuarticInOut,
        [turningRef](float angle) {
            if (SceneObject* o = turningRef.get()) o->transform().setLocalRotation(angle);
        },
        [this, chosen] { finishSpin(chosen); });
    return true;
}

void PrizeWheel::finishSpin(int index) {
    spinning_ = false;
    if (static_cast<size_t>(index) >= pieces.size()) {
        Log::warnf("{}: the piece the wheel turned to was removed during the spin", gameObject()->path());
        return;
    }
    // A copy, so the action may change the list while it uses the piece. The flag is already
    // cleared, so the action may also start the next spin.
    PrizeWheelPiece piece = pieces[static_cast<size_t>(index)];
    piece.index = index;
    if (spinEnd_) spinEnd_(piece);
}

}  // namespace plat

using plat::PrizeWheel;

RAGROOM_TYPE(PrizeWheel) {
    t.field("pieces", &PrizeWheel::pieces);
    t.field("wheel", &PrizeWheel::wheel);
    t.field("spinDuration", &PrizeWheel::spinDuration);
    t.field("fullTurns", &PrizeWheel::fullTurns);
}
