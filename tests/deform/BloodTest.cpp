// Blood bursts on hard hits and on the layers 7 and 9; splats where blood particles land.
#include <gtest/gtest.h>

#include "deform/SplatCreat.h"
#include "platform/render/ParticleSystem.h"
#include "support/SceneHarness.h"

namespace {

// Copies of a template object, the template itself left out.
int copies(plat::Scene& scene, const std::string& name) {
    int n = 0;
    scene.forEachObject([&](plat::SceneObject& o) { n += o.name == name && o.transform().parent() == nullptr; });
    return n - 1;
}

// The blood template is a burst with no particles, so only the spawn itself is counted here.
const char* kLayerScene = R"({"objects": [
    {"name": "Burst", "active": false, "components": []},
    {"name": "Body", "position": [0, 0.6], "components": [{"type": "RigidBody", "gravityScale": 0},
        {"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "ParticleBloodSpawner", "m_BloodParticleTemplate": "Burst"}]},
    {"name": "Touched", "layer": %LAYER%, "components": [{"type": "BoxCollider", "size": [2, 0.8]}]}]})";

TEST(ParticleBloodSpawner, TouchingLayerNineOrSevenBurstsAtTheBodyWhateverTheSpeed) {
    struct Row {
        int layer;
        int bursts;
        float heightMin, heightMax;
    };
    for (const Row& r : {Row{9, 1, 0.2f, 1.2f}, Row{7, 1, 0.5f, 1.8f}, Row{3, 0, 0, 0}}) {
        SCOPED_TRACE(r.layer);
        std::string json = kLayerScene;
        json.replace(json.find("%LAYER%"), 7, std::to_string(r.layer));
        SceneHarness h(json);
        ASSERT_TRUE(h.loaded()) << h.error();
        SplatCreat::heightMin = SplatCreat::heightMax = 0;
        h.frames(3);
        EXPECT_EQ(copies(h.scene(), "Burst"), r.bursts) << "a slow touch (overlapping from the start)";
        EXPECT_FLOAT_EQ(SplatCreat::heightMin, r.heightMin);
        EXPECT_FLOAT_EQ(SplatCreat::heightMax, r.heightMax);
    }
}

// Four blood particles fall on a floor: four splats, each gone 3 s later, sunk into the surface.
TEST(SplatSpawner, EachParticleHitLeavesASplatForThreeSecondsAndSizeIsZeroBeforeAnyBurst) {
    SceneHarness h(R"({"objects": [
        {"name": "Splat", "position": [9, 9], "components": [{"type": "SpriteRenderer"},
            {"type": "SplatCreat", "m_SplatSprite": [null]}]},
        {"name": "Blood", "position": [0, 1], "components": [{"type": "ParticleSystem", "burst": 4, "spread": 0,
            "direction": -90, "speedMin": 2, "speedMax": 2, "lifetime": 5, "sendCollisions": true},
            {"type": "SplatSpawner", "m_splatTemplate": "Splat"}]},
        {"name": "Floor", "components": [{"type": "BoxCollider", "size": [4, 0.2]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    SplatCreat::heightMin = SplatCreat::heightMax = 0;
    h.frame();
    h.get<plat::ParticleSystem>("Blood")->play();
    h.runFor(0.6);
    ASSERT_EQ(copies(h.scene(), "Splat"), 4);
    plat::SceneObject* original = h.object("Splat");
    h.scene().forEachObject([&](plat::SceneObject& o) {
        if (o.name != "Splat" || &o == original) return;
        EXPECT_EQ(o.transform().localScale().x, 0) << "both bounds are still 0";
        EXPECT_LT(o.transform().position().y, 0.1f) << "at the surface or a little below it";
        EXPECT_GT(o.transform().position().y, 0.1f - 0.81f);
    });
    h.runFor(3.0);
    EXPECT_EQ(copies(h.scene(), "Splat"), 0);
}

}  // namespace
