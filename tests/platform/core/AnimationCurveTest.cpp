// Animation curves: Hermite segments between keys, flat outside them; bad keys refuse the scene.
#include <gtest/gtest.h>

#include "platform/core/AnimationCurve.h"
#include "platform/core/SceneLoader.h"

namespace {

TEST(AnimationCurve, EvaluatesKeysSlopesAndHoldsOutsideTheKeys) {
    const plat::AnimationCurve easeOut({{0, 0, 2, 2}, {1, 1, 0, 0}});
    // Each key is a time, a value and two slopes. With flat slopes the middle of a segment is the
    // mean of its ends: t 0.3 gives (0 + 1.2) / 2 = 0.6 and t 0.8 gives (1.2 + 1) / 2 = 1.1.
    const plat::AnimationCurve overshoot({{0, 0, 0, 0}, {0.6f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        // A reference is enough even for the unnamed curve in the last row, because brace
        // initialisation keeps such a temporary alive as long as the array.
        const plat::AnimationCurve& curve;
        float t, expected;
    } cases[] = {
        {plat::AnimationCurve::linear(), 0.25f, 0.25f},
        {plat::AnimationCurve::linear(), -3, 0},
        {plat::AnimationCurve::linear(), 7, 1},
        {easeOut, 0.5f, 0.75f},  // 0.5 + slope 2 x (1/8)
        {overshoot, 0.6f, 1.2f},
        {overshoot, 0.3f, 0.6f},
        {overshoot, 0.8f, 1.1f},
        {plat::AnimationCurve(), 0.4f, 0.4f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5f) << "t " << c.t;
}

TEST(AnimationCurve, KeysOutOfOrderOrMalformedAreRefusedWithTheirPath) {
    plat::LoadContext ctx;
    ctx.file = "level.json";
    plat::AnimationCurve curve;
    EXPECT_TRUE(plat::FieldCodec<plat::AnimationCurve>::read(nlohmann::json::parse("[[0,0],[1,1,0,0]]"), curve, ctx, "/c"));
    EXPECT_EQ(curve.keys().size(), 2u);
    // In turn: two keys at the same time, a key of three numbers, a value that is text, and an
    // object instead of an array.
    for (const char* bad : {"[[0,0],[0,1]]", "[[0,0,1]]", "[[0,\"x\"]]", "{}"}) {
        plat::LoadContext c;
        c.file = "level.json";
        EXPECT_FALSE(plat::FieldCodec<plat::AnimationCurve>::read(nlohmann::json::parse(bad), curve, c, "/c")) << bad;
        EXPECT_NE(c.error.find("level.json: /c"), std::string::npos) << c.error;
    }
}

}  // namespace
