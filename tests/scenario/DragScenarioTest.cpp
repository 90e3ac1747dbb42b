// Dragging in the real arena, played through replays of finger events (down, moves, up at screen
// pixels) fed to the frames the way the program feeds them: the hanging ragdoll is carried by
// each limb, slowly and fast, and stays whole and unhurt; a crate pressed far from where the
// finger last was is held where it was touched, not flung; the bin button's delete removes the
// crate pressed next.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/Replay.h"
#include "kick/PlayerKick.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/store/SaveStore.h"
#include "support/LogHas.h"
#include "support/SceneHarness.h"
#include "support/TempDir.h"

namespace {

std::string arenaText() {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/arena.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replay pixels (top-left origin) of a world point, of an interface element's centre.
plat::Vec2 pixelsOf(SceneHarness& arena, plat::Vec2 world) {
    const plat::Vec3 s = arena.scene().mainCamera()->worldToScreen({world.x, world.y, 0});
    return {s.x, 720 - s.y};
}
plat::Vec2 pixelsOf(SceneHarness& arena, const std::string& element) {
    const plat::Vec2 c = arena.get<plat::RectTransform>(element)->screenRect().center();
    return {c.x, 720 - c.y};
}

std::string pointer(double t, const char* kind, plat::Vec2 p) {
    std::ostringstream line;
    line << R"({"t": )" << t << R"(, "pointer": ")" << kind << R"(", "x": )" << p.x << R"(, "y": )" << p.y << "}";
    return line.str();
}

// A finger that presses at `from`, goes out along `path` (pixel offsets) in `seconds`, comes
// back the same way and lets go.
std::vector<std::string> dragEvents(double t, plat::Vec2 from, const std::vector<plat::Vec2>& path, double seconds) {
    std::vector<std::string> lines{pointer(t, "down", from)};
    std::vector<plat::Vec2> there = path;
    there.insert(there.end(), path.rbegin(), path.rend());
    const double step = seconds / static_cast<double>(there.size());
    for (size_t i = 0; i < there.size(); ++i)
        lines.push_back(pointer(t + step * static_cast<double>(i + 1), "move", from + there[i]));
    lines.push_back(pointer(t + seconds + 0.3, "up", from + there.back()));
    return lines;
}

struct ReplayedArena {
    TempDir dir{"ragroom-drag"};
    SceneHarness arena{arenaText()};

    // Seconds since the start, the clock of replay lines.
    static double now() { return plat::Time::realtimeSinceStartup(); }
    // Plays the lines, calling `each` after every frame, for `seconds`.
    template <typename Each>
    void play(const std::vector<std::string>& lines, double seconds, Each each) {
        const std::string file = dir.file("drag.jsonl");
        std::ofstream(file) << [&] {
            std::string all;
            for (const auto& l : lines) all += l + "\n";
            return all;
        }();
        Replay replay;
        std::string error;
        ASSERT_TRUE(replay.load(file, error)) << error;
        const double start = plat::Time::realtimeSinceStartup();
        while (plat::Time::realtimeSinceStartup() < start + seconds) {
            replay.feed(plat::Time::realtimeSinceStartup() + SceneHarness::kFrame, &arena.scene());
            arena.frame();
            each();
        }
    }
};

// The widest gap between the two ends of any working hinge of the target, in world units.
float widestHingeGap(SceneHarness& arena, const std::vector<std::pair<plat::HingeJoint*, plat::Vec2>>& hinges) {
    float widest = 0;
    for (const auto& [hinge, worldEnd] : hinges) {
        const plat::Vec2 a = hinge->transform().transformPoint(hinge->anchor);
        const plat::RigidBody* other = hinge->connectedBody.get();
        const plat::Vec2 b = other ? other->transform().transformPoint(hinge->connectedAnchor) : worldEnd;
        widest = std::max(widest, (a - b).length());
    }
    (void)arena;
    return widest;
}

}  // namespace

TEST(DragScenario, TheRagdollIsCarriedWholeAndUnhurtByEachLimbSlowlyAndFast) {
    struct Case {
        const char* limb;
        double seconds;
    };
    const std::vector<plat::Vec2> path{{-60, -20}, {-140, -60}, {-220, -40}, {-300, 20}, {-200, 120}, {40, 160},
                                       {220, 60}, {320, -80}};
    for (const char* limb : {"Head", "Torso", "UpperArmL", "LowerArmR", "UpperLegL", "LowerLegR"})
        for (const double seconds : {2.4, 0.25}) {
            SCOPED_TRACE(std::string(limb) + (seconds > 1 ? " slowly" : " fast"));
            ReplayedArena run;
            ASSERT_TRUE(run.arena.loaded()) << run.arena.error();
            run.arena.frames(2);
            const plat::Vec2 play = pixelsOf(run.arena, "Canvas/ChoiceUI/Cards/Pers0/PlayPers0");
            run.play({pointer(run.now() + 0.05, "down", play), pointer(run.now() + 0.1, "up", play)}, 0.3, [] {});
            PlayerKick* target = PlayerKick::instance.get();
            ASSERT_NE(target, nullptr);
            const float health = target->Health();
            plat::SceneObject* part = run.arena.object("Target/" + std::string(limb));
            ASSERT_NE(part, nullptr);
            std::vector<std::pair<plat::HingeJoint*, plat::Vec2>> hinges;
            for (plat::SceneObject* p : part->transform().parent()->transform().children())
                for (plat::HingeJoint* h : p->getComponents<plat::HingeJoint>())
                    hinges.push_back({h, h->transform().transformPoint(h->anchor)});
            ASSERT_EQ(hinges.size(), 10u);
            ASSERT_LT(widestHingeGap(run.arena, hinges), 0.02f) << "the ragdoll must hang whole before the drag";

            const plat::Vec2 at = pixelsOf(run.arena, part->transform().position().xy());
            const plat::Vec2 start = part->transform().position().xy();
            float widest = 0, farthest = 0;
            run.play(dragEvents(run.now() + 0.1, at, path, seconds), seconds + 1.0, [&] {
                widest = std::max(widest, widestHingeGap(run.arena, hinges));
                farthest = std::max(farthest, (part->transform().position().xy() - start).length());
            });
            EXPECT_LT(widest, 0.08f) << "a hinge came apart by " << widest << " units";
            EXPECT_GT(farthest, 0.2f) << "the drag did not move the " << limb;
            EXPECT_FLOAT_EQ(target->Health(), health);
            EXPECT_FALSE(target->dead);
        }
}

TEST(DragScenario, ACratePressedFarFromTheLastFingerIsHeldWhereTouchedAndTheBinDeletesTheNextOnePressed) {
    ReplayedArena run;
    ASSERT_TRUE(run.arena.loaded()) << run.arena.error();
    run.arena.frames(2);
    const plat::Vec2 play = pixelsOf(run.arena, "Canvas/ChoiceUI/Cards/Pers0/PlayPers0");
    run.play({pointer(run.now() + 0.05, "down", play), pointer(run.now() + 0.1, "up", play)}, 1.5, [] {});
    plat::SceneObject* crate = run.arena.object("Crate1");
    ASSERT_NE(crate, nullptr);
    const plat::Vec2 rest = crate->transform().position().xy();
    // Its upper half, clear of the inventory bar; the finger was last on the far left.
    const plat::Vec2 at = pixelsOf(run.arena, rest + plat::Vec2{0, 0.25f});
    float farthest = 0;
    run.play({pointer(run.now() + 0.05, "down", at), pointer(run.now() + 1.0, "up", at)}, 1.2, [&] {
        farthest = std::max(farthest, (crate->transform().position().xy() - rest).length());
    });
    EXPECT_EQ(plat::SaveStore::shared().getInt("Activate", -1), 0);
    EXPECT_TRUE(plat::Log::contains("Active")) << "the press did not take hold of the crate";
    EXPECT_LT(farthest, 0.4f) << "a crate held still was flung " << farthest << " units";

    const plat::Vec2 bin = pixelsOf(run.arena, "Canvas/BinButton");
    const plat::Vec2 now = pixelsOf(run.arena, crate->transform().position().xy() + plat::Vec2{0, 0.25f});
    const plat::Ref<plat::SceneObject> kept(crate);
    run.play({pointer(run.now() + 0.05, "down", bin), pointer(run.now() + 0.1, "up", bin),
              pointer(run.now() + 0.3, "down", now), pointer(run.now() + 0.35, "up", now)},
             0.6, [] {});
    EXPECT_FALSE(kept) << "the armed bin did not delete the crate";
    EXPECT_TRUE(plat::Log::contains("cleared Crate1"));
    EXPECT_FALSE(run.arena.object("Canvas/BinButton/Armed")->activeSelf()) << "one press, one delete";
}
