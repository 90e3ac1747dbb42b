#pragma once
// A curve through keys (time, value, in and out slopes), evaluated with cubic Hermite segments
// between neighbouring keys and held flat before the first and after the last. Scenes write it as
// [[time, value], [time, value, inSlope, outSlope], ...], keys in increasing time.
#include <vector>

#include "platform/core/FieldCodec.h"

namespace plat {

struct CurveKey {
    float time = 0, value = 0, inSlope = 0, outSlope = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {}
    // The straight line from (0, 0) to (1, 1): what an empty curve in a scene means.
    static AnimationCurve linear();

    float evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }

private:
    std::vector<CurveKey> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
    static bool read(const nlohmann::json& j, AnimationCurve& out, LoadContext& ctx, const std::string& path);
};

}  // namespace plat
