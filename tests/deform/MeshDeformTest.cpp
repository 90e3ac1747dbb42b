// Grid meshes, permanent dents with a collider that follows, jelly, and collider-only dents.
#include <gtest/gtest.h>

#include <cmath>

#include "deform/DeformableCollider.h"
#include "deform/SpriteDeformer.h"
#include "deform/SpriteDeformer2.h"
#include "deform/SpriteToGrid.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshFilter.h"
#include "support/SceneHarness.h"

namespace {

float len3(plat::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Vertices run row by row from the bottom-left, so index = row x columns + column. The size {2, 4}
// is centred on the origin, hence corners at ±1 and ±2. Each cell gives two triangles that share
// its diagonal, here 1-2.
TEST(SpriteToGrid, TwoByTwoGridHasTheCornerVerticesWholeTextureUvsAndTwoTriangles) {
    const plat::Mesh m = SpriteToGrid::buildGrid(2, 2, {2, 4});
    EXPECT_EQ(m.vertices, (std::vector<plat::Vec3>{{-1, -2, 0}, {1, -2, 0}, {-1, 2, 0}, {1, 2, 0}}));
    EXPECT_EQ(m.uv, (std::vector<plat::Vec2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 2, 1, 1, 2, 3}));

    const plat::Mesh d = SpriteToGrid::buildGrid(10, 10, {1, 1});
    EXPECT_EQ(d.vertices.size(), 100u);
    // 10 x 10 vertices make 9 x 9 cells; 81 cells x 2 triangles x 3 indices = 486.
    EXPECT_EQ(d.triangles.size(), 486u);
    EXPECT_EQ(SpriteToGrid::buildGrid(1, 0, {1, 1}).vertices.size(), 4u) << "below 2 is raised to 2";
}

// A 10x10 grid one unit wide with a dent script, on a static object with a polygon collider.
const char* kDentScene = R"({"objects": [{"name": "Jelly", "scale": [%SCALE%, %SCALE%], "components": [
    {"type": "MeshFilter"}, {"type": "MeshRenderer"},
    {"type": "SpriteToGrid", "size": [1, 1]},
    {"type": "PolygonCollider", "paths": [[[-0.5, -0.5], [0.5, -0.5], [0.5, 0.5], [-0.5, 0.5]]]},
    {"type": "%SCRIPT%"}]}]})";

std::string dentScene(const std::string& script, float scale = 1) {
    std::string s = kDentScene;
    // Each key is replaced until none is left, because %SCALE% stands in the template twice. A
    // value must not contain its own key, or the inner loop would never end.
    for (auto [key, value] : {std::pair<std::string, std::string>{"%SCRIPT%", script}, {"%SCALE%", std::to_string(scale)}})
        for (size_t at; (at = s.find(key)) != std::string::npos;) s.replace(at, key.size(), value);
    return s;
}

TEST(SpriteDeformer, PushesEachVertexByForceOverOnePlusDistanceSquaredAndTheColliderFollows) {
    SceneHarness h(dentScene("SpriteDeformer"));
    ASSERT_TRUE(h.loaded()) << h.error();
    // This frame's length is the 0.02 in the expected moves below; another step here would need
    // the same change there.
    h.frame(0.02f);
    auto* dent = h.get<SpriteDeformer>("Jelly");
    const std::vector<plat::Vec3> before = dent->vertices();
    const plat::Vec3 hit = before[0];  // the bottom-left corner
    dent->DeformMesh(hit, 10);
    struct Row {
        size_t vertex;
        float expected;  // how far it moves
    };
    // |d| = distance x forceOffset 0.1; move = 10 / (1 + |d|^2) x 0.02.
    const float far = std::sqrt(2.0f) * 0.1f;
    // Vertex 0 is the hit point itself, so there is no direction to push it in. Vertex 1 is one
    // cell (1/9) away: |d| = 0.0111 and it moves about 0.19998. Vertex 99 is the opposite corner,
    // sqrt(2) away: |d|^2 = 0.02, so it moves 0.2 / 1.02, about 0.1961.
    const Row rows[] = {{0, 0}, {1, 10 / (1 + std::pow(0.1f / 9, 2.0f)) * 0.02f}, {99, 10 / (1 + far * far) * 0.02f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.vertex);
        const plat::Vec3 moved = dent->vertices()[r.vertex] - before[r.vertex];
        EXPECT_NEAR(std::sqrt(moved.x * moved.x + moved.y * moved.y), r.expected, 1e-5f);
    }
    auto* collider = h.get<plat::PolygonCollider>("Jelly");
    // Stops the test before paths[0] is read from an empty list.
    ASSERT_EQ(collider->paths.size(), 1u);
    // A 10 x 10 grid has 4 x 10 - 4 = 36 vertices on its edge, each corner counted once.
    EXPECT_EQ(collider->paths[0].size(), 36u) << "the grid's outline";
    // Box2D's polygon skin adds 0.01 all round.
    EXPECT_NEAR(collider->bounds().max.x, dent->vertices()[9].x + 0.01f, 1e-3f) << "rebuilt from the moved vertices";
}

TEST(SpriteDeformer, AScaledObjectsColliderKeepsTheObjectsScaleOnce) {
    SceneHarness h(dentScene("SpriteDeformer", 2));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame(0.02f);
    // vertices() gives local positions while bounds() is in world units, so the vertex has to be
    // scaled before the two are compared.
    auto* dent = h.get<SpriteDeformer>("Jelly");
    dent->DeformMesh({0, -0.5f, 0}, 10);
    auto* collider = h.get<plat::PolygonCollider>("Jelly");
    // The mesh's right edge is near 0.5 local, 1 in the world at scale 2 (4 times would be scale squared).
    EXPECT_NEAR(collider->bounds().max.x, 2 * dent->vertices()[9].x, 0.01f);
}

TEST(SpriteDeformer2, JellyStepFollowsTheSpringSquaredAndDamping) {
    SceneHarness h(dentScene("SpriteDeformer2"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* jelly = h.get<SpriteDeformer2>("Jelly");
    const plat::Vec3 rest0 = jelly->vertices()[0], rest1 = jelly->vertices()[1];
    // Vertex 1 starts 0.1 to the right of its rest place with no velocity, while vertex 0 is left
    // alone as the control.
    jelly->displace(1, rest1 + plat::Vec3{0.1f, 0, 0});
    const float dt = 1.0f / 60;
    jelly->UpdateVertex(0, dt);
    jelly->UpdateVertex(1, dt);
    EXPECT_EQ(jelly->vertices()[0], rest0) << "at rest with no velocity it stays";
    // The spring pulls back by 400 x the displacement, then damping takes off 5 x dt of the new
    // speed: -0.1 x 400 / 60 = -0.6667, times 0.9167 = -0.611.
    const float u = -0.1f * 400 * dt * (1 - 5 * dt);
    // Checks the formula above against a number worked by hand, not the script.
    EXPECT_NEAR(u, -0.6667f * (1 - 5.0f / 60), 1e-3f);
    EXPECT_NEAR(jelly->velocities()[1].x, u, 1e-5f);
    // The position uses the velocity already updated in the same step: 0.1 - 0.611 / 60 leaves the
    // vertex about 0.0898 from rest. Moving before updating the velocity would leave it at 0.1.
    EXPECT_NEAR(jelly->vertices()[1].x, rest1.x + 0.1f + u * dt, 1e-6f);
}

TEST(SpriteDeformer2, APushMovesNothingUntilTheNextFrameThenSwingsBack) {
    SceneHarness h(dentScene("SpriteDeformer2"));
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* jelly = h.get<SpriteDeformer2>("Jelly");
    const std::vector<plat::Vec3> rest = jelly->vertices();
    jelly->AddDeformingForce({0, 0, 0}, 50);
    // The push changes velocities only; the vertices must match exactly until a frame integrates
    // them.
    EXPECT_EQ(jelly->vertices(), rest);
    EXPECT_GT(len3(jelly->velocities()[0]), 0.0f);
    h.frame();
    const float moved = len3(jelly->vertices()[0] - rest[0]);
    EXPECT_GT(moved, 0.0f);
    h.frames(300);
    // The limit is relative to the first frame's move, so it does not depend on how strong the
    // push was.
    EXPECT_LT(len3(jelly->vertices()[0] - rest[0]), moved * 0.01f) << "damped back to rest";
    auto* mesh = h.get<plat::MeshFilter>("Jelly")->mesh.get();
    EXPECT_EQ(mesh->vertices, jelly->vertices()) << "the mesh shows them";
}

TEST(DeformableCollider, PointsWithinOneUnitMoveOutByTheLinearFalloff) {
    SceneHarness h(R"({"objects": [{"name": "Rock", "components": [{"type": "PolygonCollider", "paths": [[
        [0, 0], [0.5, 0], [1, 0], [1.5, 0], [1.5, 1], [0, 1]]]}, {"type": "DeformableCollider"}]}]})");
    ASSERT_TRUE(h.loaded()) << h.error();
    h.frame();
    auto* c = h.get<plat::PolygonCollider>("Rock");
    h.get<DeformableCollider>("Rock")->DeformCollider({0, 0});
    // The points keep their order and number. The one that moves lies on the x axis through the
    // contact, so outwards is +x alone: 0.5 becomes 0.5625 and y stays 0.
    const std::vector<plat::Vec2> expected = {
        {0, 0},                       // on the contact point: no direction, no move
        {0.5f + 0.1f - 0.0375f, 0},   // distance 0.5: 0.0625 outwards
        {1, 0},                       // distance 1: not below 1
        {1.5f, 0}, {1.5f, 1}, {0, 1}, // farther, or exactly 1 away
    };
    // Must stop the test on a mismatch, since the loop indexes the collider's path by the size of
    // the expected list.
    ASSERT_EQ(c->paths[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(c->paths[0][i].x, expected[i].x, 1e-6f) << i;
        EXPECT_NEAR(c->paths[0][i].y, expected[i].y, 1e-6f) << i;
    }
}

}  // namespace
