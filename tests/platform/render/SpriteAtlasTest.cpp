/*
 * Feeds JSON text to a sprite atlas index and checks what can be looked up afterwards. One atlas
 * object goes through every step, so each parse starts from what the one before left behind. Two
 * good indexes come first, then malformed ones that must leave the atlas empty, and last a missing
 * file, which counts as success.
 */
#include "platform/render/SpriteAtlas.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(SpriteAtlas, ReadsPlacementsAndRefusesAnIndexItCannotTrust) {
    plat::SpriteAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.parse(R"({"pages": ["sprites/atlas/a.png", "sprites/atlas/b.png"],
                                "sprites": {"sprites/x/knife.svg": [1, 4, 6, 30, 10]}})",
                            error))
        << error;
    // The five numbers are page, x, y, width and height, with pages counted from 0, so page 1 is
    // b.png.
    const plat::SpriteAtlas::Placement* knife = atlas.find("sprites/x/knife.svg");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->page, 1);
    EXPECT_EQ(knife->rect.x, 4);
    EXPECT_EQ(knife->rect.y, 6);
    EXPECT_EQ(knife->rect.w, 30);
    EXPECT_EQ(knife->rect.h, 10);
    EXPECT_EQ(atlas.find("sprites/x/axe.svg"), nullptr);
    EXPECT_EQ(atlas.white(0), nullptr) << "an index without white spots names none";

    ASSERT_TRUE(atlas.parse(R"({"pages": ["p.png"], "whites": [[2, 2, 4, 4]], "sprites": {}})", error)) << error;
    ASSERT_NE(atlas.white(0), nullptr);
    EXPECT_EQ(atlas.white(0)->x, 2);
    EXPECT_EQ(atlas.white(1), nullptr);

    // Whatever is wrong, nothing of the index is used: every sprite then comes from its own file.
    for (const char* bad : {
             "not json",
             "[]",
             R"({"sprites": {}})",
             R"({"pages": [3], "sprites": {}})",
             R"({"pages": ["p.png"], "sprites": {"a.svg": [0, 1, 2, 3]}})",
             R"({"pages": ["p.png"], "sprites": {"a.svg": [1, 0, 0, 4, 4]}})",
             R"({"pages": ["p.png"], "sprites": {"a.svg": [0, 0, 0, 0, 4]}})",
             R"({"pages": ["p.png"], "sprites": {"a.svg": [0, -1, 0, 4, 4]}})",
             R"({"pages": ["p.png"], "sprites": {"a.svg": [0, 0.5, 0, 4, 4]}})",
             R"({"pages": ["p.png"], "sprites": {"ok.svg": [0, 0, 0, 4, 4], "a.svg": "here"}})",
             R"({"pages": ["p.png"], "whites": [], "sprites": {}})",
             R"({"pages": ["p.png"], "whites": [[0, 0, 0, 4]], "sprites": {}})",
         }) {
        // Cleared each round, so a message from the previous input cannot pass for this one's. The
        // first round still finds p.png in the atlas from the good parse above, so the empty page
        // list shows that a failed parse drops older content too.
        error.clear();
        EXPECT_FALSE(atlas.parse(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
        EXPECT_EQ(atlas.size(), 0u) << bad;
        EXPECT_TRUE(atlas.pages().empty()) << bad;
    }

    error.clear();
    EXPECT_TRUE(atlas.load("/nonexistent/index.json", error)) << "no index: no atlas, no complaint";
    EXPECT_TRUE(error.empty());
}

}  // namespace
