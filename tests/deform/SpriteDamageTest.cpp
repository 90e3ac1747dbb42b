// Holes with a red ring and red paint stamps, written into a private copy of the sprite.
#include <gtest/gtest.h>

#include "deform/DeformFixture.h"
#include "deform/SpriteDamage.h"
#include "deform/SpritePainter.h"
#include "platform/physics/RigidBody.h"

namespace {

const plat::Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1};

// A 32x32 texture over one world unit: the world point (0.01, 0.01) is texture point (16, 16).
struct DamageScene {
    SceneHarness h{R"({"objects": [{"name": "Crate", "components": [
        {"type": "SpriteRenderer"}, {"type": "SpriteDamage"}]}]})"};
    std::shared_ptr<plat::Texture> shared = whiteTexture(32, 32);
    SpriteDamage* damage = nullptr;
    DamageScene() {
        showTexture(h, "Crate", shared, 32);
        h.frame();
        damage = h.get<SpriteDamage>("Crate");
    }
    plat::Color at(int x, int y) const { return damage->writtenTexture()->getPixel(x, y); }
};

TEST(SpriteDamage, HolePatternFollowsRadiusRingAndTheHalfOpenBox) {
    DamageScene s;
    s.damage->ApplyDamage({0.01f, 0.01f}, 2);
    struct Row {
        int dx, dy;
        const char* expect;  // "hole", "ring", "kept"
    };
    const Row rows[] = {
        {0, 0, "hole"}, {5, 0, "hole"}, {3, 4, "hole"}, {0, -5, "hole"},  // up to radius 5
        {6, 0, "ring"}, {4, 5, "ring"}, {-7, 0, "ring"}, {0, -7, "ring"},  // above 5, up to 7
        {7, 0, "kept"}, {0, 7, "kept"}, {5, 5, "kept"}, {-8, 0, "kept"},   // +7 is outside the box; 7.07 is beyond the ring
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "offset " << r.dx << "," << r.dy);
        const plat::Color c = s.at(16 + r.dx, 16 + r.dy);
        if (std::string(r.expect) == "hole") EXPECT_EQ(c, (plat::Color{1, 1, 1, 0})) << "alpha 0, colour kept";
        else if (std::string(r.expect) == "ring") EXPECT_EQ(c, kRed);
        else EXPECT_EQ(c, kWhite);
    }
    EXPECT_EQ(s.shared->getPixel(16, 16), kWhite) << "the shared texture is untouched";
}

TEST(SpriteDamage, ForceMustBeAboveTheThresholdAndASecondHitKeepsTheHoleClear) {
    DamageScene s;
    s.damage->ApplyDamage({0.01f, 0.01f}, 1);
    EXPECT_EQ(s.at(16, 16), kWhite) << "exactly forceRequired does nothing";
    s.damage->ApplyDamage({0.01f, 0.01f}, 1.01f);
    EXPECT_EQ(s.at(16, 16).a, 0);
    // A second hit 2 pixels to the right: its ring reaches into the first hole but never repaints it.
    s.damage->ApplyDamage({0.01f + 2 / 32.0f, 0.01f}, 5);
    EXPECT_EQ(s.at(12, 16).a, 0) << "inside the first hole, in the second ring's reach";
    EXPECT_EQ(s.at(24, 16), kRed) << "the second ring where the sprite was still opaque";
}

TEST(SpriteDamage, AHitAtTheCornerVisitsOnlyThePartOfTheBoxInsideTheTexture) {
    DamageScene s;
    s.damage->ApplyDamage({-0.5f + 0.001f, -0.5f + 0.001f}, 5);  // texture point (0, 0)
    EXPECT_EQ(s.at(0, 0).a, 0);
    EXPECT_EQ(s.at(6, 0), kRed);
    EXPECT_EQ(s.at(7, 0), kWhite);
    EXPECT_EQ(s.at(31, 31), kWhite);
    s.damage->ApplyDamage({1e30f, -1e30f}, 5);  // far outside: clamped away, nothing written
    EXPECT_EQ(s.at(31, 0), kWhite);
}

TEST(SpritePainter, StampsAnElevenSquareClampedOntoTheEdgesAtEveryContactPoint) {
    // A wide box lands flat on the painted floor: one contact with two points, two stamps.
    SceneHarness h(R"({"objects": [
        {"name": "Floor", "position": [0, 0], "components": [{"type": "SpriteRenderer"},
            {"type": "BoxCollider", "size": [2, 1]}, {"type": "SpritePainter"}]},
        {"name": "Box", "position": [0, 0.9], "components": [{"type": "RigidBody"},
            {"type": "BoxCollider", "size": [1, 0.6]}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    showTexture(h, "Floor", whiteTexture(64, 32), 32);
    h.frames(40);
    auto* painter = h.get<SpritePainter>("Floor");
    const auto& tex = painter->writtenTexture();
    int redOnTop = 0;
    for (int x = 0; x < 64; ++x) redOnTop += tex->getPixel(x, 31) == kRed;
    // The stamps sit on the top edge, where the rows above it pile up.
    EXPECT_EQ(redOnTop, 2 * 11) << "two squares, 11 wide each";
    EXPECT_EQ(tex->getPixel(16, 25), kWhite) << "a square reaches 5 rows down at most";
    EXPECT_EQ(tex->getPixel(16, 31), kRed) << "under the box's left corner";
    EXPECT_EQ(tex->getPixel(47, 31), kRed) << "under its right corner";
    EXPECT_EQ(tex->getPixel(32, 31), kWhite) << "between the corners";
}

TEST(SpritePainter, AStampOnTheLeftEdgePilesItsLeftColumnsIntoColumnZeroAndDestroyRestores) {
    SceneHarness h(R"({"objects": [
        {"name": "Wall", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider", "size": [0.96, 1]},
            {"type": "SpritePainter"}]},
        {"name": "Ball", "position": [-1.2, 0], "components": [{"type": "RigidBody", "gravityScale": 0},
            {"type": "CircleCollider", "radius": 0.25}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    showTexture(h, "Wall", whiteTexture(32, 32), 32);
    h.frame();
    h.get<plat::RigidBody>("Ball")->setVelocity({2, 0});
    h.frames(20);
    auto tex = h.get<SpritePainter>("Wall")->writtenTexture();
    EXPECT_EQ(tex->getPixel(0, 16), kRed);
    EXPECT_EQ(tex->getPixel(5, 16), kRed) << "0 + 5";
    EXPECT_EQ(tex->getPixel(6, 16), kWhite);
    EXPECT_EQ(tex->getPixel(0, 10), kWhite) << "rows stay 11 tall";
    h.scene().destroy(h.object("Wall"));
    h.frame();
    EXPECT_EQ(tex->getPixel(0, 16), kWhite) << "the copy holds its first pixels again";
}

}  // namespace
