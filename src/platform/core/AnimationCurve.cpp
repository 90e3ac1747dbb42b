/*
 * Evaluates keyed curves and reads them from scene JSON. The reader enforces increasing key times,
 * which the segment search in `evaluate` relies on.
 */
#include "platform/core/AnimationCurve.h"

namespace plat {

AnimationCurve AnimationCurve::linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return linear().evaluate(time);
    // Written as a negation so that a NaN time also returns here. Past both tests the time lies
    // strictly between the first and last key, so the search below cannot run off the end.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (!(time < keys_.back().time)) return keys_.back().value;
    size_t i = 1;
    while (keys_[i].time < time) ++i;
    const CurveKey& a = keys_[i - 1];
    const CurveKey& b = keys_[i];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float t = (time - a.time) / span, t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor `span`. For linear()
    // at 0.25 the four terms are 0, 0.140625, 0.15625 and -0.046875, which add up to 0.25.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * a.outSlope + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * b.inSlope;
}

bool FieldCodec<AnimationCurve>::read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx, const std::string& path) {
    if (!j.is_array()) return ctx.fail(path, "expected a list of keys [time, value(, inSlope, outSlope)]");
    std::vector<CurveKey> keys;
    for (size_t i = 0; i < j.size(); ++i) {
        const std::string at = path + "/" + std::to_string(i);
        const nlohmann::json& k = j[i];
        if (!k.is_array() || (k.size() != 2 && k.size() != 4)) return ctx.fail(at, "expected [time, value] or [time, value, inSlope, outSlope]");
        CurveKey key;
        float* parts[] = {&key.time, &key.value, &key.inSlope, &key.outSlope};
        // With two numbers both slopes stay 0, so [[0, 0], [1, 1]] eases in and out instead of
        // running straight: at 0.25 it gives 0.15625.
        for (size_t p = 0; p < k.size(); ++p)
            if (!FieldCodec<float>::read(k[p], *parts[p], ctx, at + "/" + std::to_string(p))) return false;
        if (!keys.empty() && key.time <= keys.back().time) return ctx.fail(at, "key times must increase");
        keys.push_back(key);
    }
    // Assigned only once every key has passed, so a failed read leaves `out` as it was. An empty
    // list is accepted and evaluates as the straight line.
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace plat
