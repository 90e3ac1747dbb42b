#include "ArenaRig.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "AllocationCounter.h"
#include "kick/WeaponKick.h"
#include "menu/ADS50.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/ui/UiEvents.h"

namespace bench {
namespace {

constexpr int kArenaSceneIndex = 1;
constexpr const char* kArenaFile = "arena.json";
constexpr const char* kFirstCharacterButton = "PlayPers0";

// The arena's one-off events (weapon unlock countdowns of up to 30 s writing their keys, timers
// running out) are over once this much game time passes without a heap allocation; a frame after
// that is a steady-state frame. If the arena never goes quiet, settling gives up after the limit and
// the allocations show in the measurement.
constexpr double kQuietSeconds = 40;
constexpr double kSettleLimitSeconds = 300;

// The thrown weapons whose only collider is their trigger. The hammer is left out: its solid head
// switches its own collider off a moment after touching anything, so a crowd of hammers never
// settles into a steady state.
constexpr std::array<const char*, 6> kWeaponTemplates = {"templates/knife.json",  "templates/axe.json",
                                                         "templates/spear.json",  "templates/shuriken.json",
                                                         "templates/dagger.json", "templates/rocket.json"};

// Speed 0: every frame still runs a weapon's whole flight (it turns towards the target, steps
// towards it and writes its transform, which teleports its body), but it stays where it was put,
// so however long a run lasts none reaches the ragdoll (which would end it five seconds later).
constexpr float kHoverSpeed = 0.0f;

// Each side of the arena, out of the hanging ragdoll's reach (it spans about x -0.5..0.5,
// y 0.8..4.1). Weapons left of the target turn upright, those right of it lie flat; the longest
// (the spear, 1.7 long) still clears the ground (top at y 0), the ceiling (bottom at y 7.6) and the
// walls (inner faces at x -8.25 and 8.25).
struct Area {
    float minX, maxX, minY, maxY;
};
constexpr Area kLeftSide{-7.3f, -2.6f, 1.4f, 6.6f};
constexpr Area kRightSide{2.6f, 7.3f, 1.4f, 6.6f};

// `count` points on an even grid over `area`, cell centres first row to last.
std::vector<plat::Vec2> gridPoints(const Area& area, int count) {
    std::vector<plat::Vec2> points;
    if (count <= 0) return points;
    const float w = area.maxX - area.minX, h = area.maxY - area.minY;
    const int cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * w / h))));
    const int rows = (count + cols - 1) / cols;
    for (int i = 0; i < count; ++i) {
        const int row = i / cols, col = i % cols;
        points.push_back({area.minX + w * (static_cast<float>(col) + 0.5f) / static_cast<float>(cols),
                          area.minY + h * (static_cast<float>(row) + 0.5f) / static_cast<float>(rows)});
    }
    return points;
}

}  // namespace

ArenaRig::~ArenaRig() {
    plat::Engine::instance().setScene(nullptr);
    plat::SaveStore::shared().close();
}

bool ArenaRig::load(const std::string& savePath, std::string& error) {
    plat::Time::reset();
    plat::Input::reset();
    plat::Random::seed(1);
    plat::SaveStore::shared().open(savePath);
    plat::SaveStore::shared().clearAll();
    plat::Engine& engine = plat::Engine::instance();
    if (!engine.init(error) || !engine.loadSceneNow(kArenaSceneIndex, error)) return false;
    if (!scene().name().ends_with(kArenaFile)) {
        error = "scene " + std::to_string(kArenaSceneIndex) + " is " + scene().name() + ", not the arena";
        return false;
    }
    // A round starts on the character choice; the target is switched on by the player's pick.
    frame();
    if (!plat::UiEvents::clickByName(scene(), kFirstCharacterButton)) {
        error = std::string("the arena has no button ") + kFirstCharacterButton + " to choose a character";
        return false;
    }
    frame();
    holdAdBreaks();
    settle();
    return true;
}

void ArenaRig::holdAdBreaks() {
    for (ADS50* countdown : scene().findObjectsOfType<ADS50>()) countdown->gameObject()->setActive(false);
}

void ArenaRig::settle() {
    const double limit = plat::Time::time() + kSettleLimitSeconds;
    double quietSince = plat::Time::time();
    while (plat::Time::time() - quietSince < kQuietSeconds && plat::Time::time() < limit) {
        const uint64_t before = allocationCount();
        frame();
        if (allocationCount() != before) quietSince = plat::Time::time();
    }
}

bool ArenaRig::spawnWeapons(int count, std::string& error) {
    std::vector<plat::Template> templates(kWeaponTemplates.size());
    for (size_t i = 0; i < kWeaponTemplates.size(); ++i)
        if (!plat::SceneLoader::loadTemplate(kWeaponTemplates[i], templates[i], error)) return false;
    const plat::SceneObject* target = scene().findWithTag("Player");
    if (!target) {
        error = "the arena has no active object tagged Player";
        return false;
    }
    const float targetX = target->transform().position().x;
    std::vector<plat::Vec2> points = gridPoints(kLeftSide, count / 2);
    for (plat::Vec2 p : gridPoints(kRightSide, count - count / 2)) points.push_back(p);
    for (size_t i = 0; i < points.size(); ++i) {
        // Already turned the way WeaponKick turns them in flight (upright left of the target), so the
        // first frame does not turn hundreds of overlapping triggers at once.
        const float rotation = points[i].x < targetX ? 90.0f : 0.0f;
        plat::SceneObject* o =
            scene().spawn(templates[i % templates.size()], {points[i].x, points[i].y, 0}, rotation);
        auto* weapon = o ? o->getComponent<WeaponKick>() : nullptr;
        if (!weapon) {
            error = std::string("cannot spawn ") + kWeaponTemplates[i % templates.size()];
            return false;
        }
        weapon->speed = kHoverSpeed;
        weapons_.emplace_back(weapon);
    }
    return true;
}

void ArenaRig::frame() { plat::Engine::instance().frame(kFrameSeconds); }

void ArenaRig::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

int ArenaRig::weaponsOffCourse() const {
    return static_cast<int>(
        std::count_if(weapons_.begin(), weapons_.end(), [](const plat::Ref<WeaponKick>& w) {
            const WeaponKick* weapon = w.get();
            return !weapon || !weapon->isMove || weapon->footprint;
        }));
}

plat::Scene& ArenaRig::scene() const { return *plat::Engine::instance().scene(); }

}  // namespace bench
