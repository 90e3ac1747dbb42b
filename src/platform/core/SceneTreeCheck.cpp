/*
 * Compares what a scene and its objects keep ready-made with what a plain walk finds, and
 * describes each mismatch in a line of text. problems() goes over the object list first, checking
 * each object and collecting it in a set; the root and script checks then use that set to tell
 * listed objects from stray pointers. The hook lists and the list of drawn components are rebuilt
 * from the scripts and objects and compared last. run() logs the lines and adds their number to a
 * counter shared by all scenes. The scene is only read.
 */
#include "platform/core/SceneTreeCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Script.h"

namespace plat {
namespace {

// Nothing here resets this, so a test that wants only its own faults takes the difference of two
// readings.
int faults = 0;

// Compares without tolerance. NaN == NaN is false, so without the second half a pose that is NaN
// on both sides would count as a fault.
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool same(Vec3 a, Vec3 b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

bool keptPoseIsWalked(const Transform& t) {
    const Transform::Pose walked = t.walkedPose();
    return same(t.position(), walked.position) && same(t.rotation(), walked.rotation) &&
           same(t.lossyScale(), walked.scale);
}

// Adds the children's kept counts instead of descending further: one rect of its own and children
// counting 2 and 0 give 3. Each child is checked against its own children in turn, so the whole
// tree is covered without walking any subtree twice.
int elementsByWalk(const SceneObject& o) {
    int n = 0;
    for (const auto& c : o.components()) n += c->drawKind() == DrawKind::Rect;
    for (const SceneObject* child : o.transform().children()) n += child->elementsBelow();
    return n;
}

// Reads only the switches, starting with the object's own, and never the kept flag it is there to
// verify.
bool activeByWalk(const SceneObject& o) {
    for (const SceneObject* up = &o; up; up = up->transform().parent())
        if (!up->activeSelf()) return false;
    return true;
}

void checkObject(const Scene& scene, const SceneObject& o, std::vector<std::string>& out) {
    // The path is made only for a fault: the check runs over every object every frame.
    const auto fault = [&](std::string_view what) { out.push_back(fmt::format("{} {}", o.path(), what)); };
    if (!o.isAlive()) fault("is listed but destroyed");
    if (o.scene() != &scene) fault("is listed here but belongs to another scene");
    if (const SceneObject* parent = o.transform().parent()) {
        if (!parent->isAlive())
            fault("has a destroyed parent");
        else if (parent->scene() != &scene)
            fault("has a parent in another scene");
        const auto& siblings = parent->transform().children();
        // A count of 0 means the parent lost the child, 2 or more that it was added again.
        if (std::count(siblings.begin(), siblings.end(), &o) != 1)
            fault("is not listed once among its parent's children");
    }
    // The other direction: if B moved from A to C but stayed in A's list too, B passes the test
    // above and A fails here.
    for (const SceneObject* child : o.transform().children())
        if (child->transform().parent() != &o) fault("lists a child of another parent");
    // Destroyed objects are left out because activeInHierarchy() is false for them whatever the
    // switches say, which the walk would contradict.
    if (o.isAlive() && o.activeInHierarchy() != activeByWalk(o))
        fault(o.activeInHierarchy() ? "reads active under a switched-off object"
                                    : "reads inactive though switched on up to the root");
    if (o.isAlive() && !keptPoseIsWalked(o.transform())) fault("keeps a world pose its parents no longer give");
    // A component may be dead on a live object (a script that removed itself); its owner may not.
    for (const auto& c : o.components())
        if (c->gameObject() != &o) fault("has a component that names another owner");
    if (o.elementsBelow() != elementsByWalk(o)) fault("counts other interface elements below it than it holds");
}

// A hook's list is the listed scripts whose class has that hook, in their order: the order the
// hooks are called in.
void checkHookList(const std::vector<Script*>& scripts, const std::vector<Script*>& hookList, uint8_t hook,
                   std::string_view what, std::vector<std::string>& out) {
    // Empty slots are dropped from both sides, so [A, null, B] matches [A, B, null], while a
    // swapped, missing or repeated script does not.
    std::vector<const Script*> expected, held;
    for (const Script* s : scripts)
        if (s && (s->frameHooks() & hook)) expected.push_back(s);
    for (const Script* s : hookList)
        if (s) held.push_back(s);
    if (held != expected)
        out.push_back(fmt::format("the {} hook list is not the listed scripts with that hook, in order", what));
}

// The scene's list of what it draws in the world is what a walk of its objects finds, in that order;
// the destroyed ones stay on both until the sweep at the end of the frame.
void checkDrawnList(const Scene& scene, const std::vector<std::unique_ptr<SceneObject>>& objects,
                    std::vector<std::string>& out) {
    std::vector<const Component*> walked;
    for (const auto& o : objects)
        if (o)
            for (const auto& c : o->components())
                if (isWorldKind(c->drawKind())) walked.push_back(c.get());
    const std::vector<Component*>& held = scene.drawnInWorld();
    // With both ends given, lists of different length are unequal too. Empty slots are not skipped
    // here, so a null in the held list is a fault.
    if (!std::equal(held.begin(), held.end(), walked.begin(), walked.end()))
        out.push_back("the list of what is drawn in the world is not the objects' drawn components, in order");
}

}  // namespace

std::vector<std::string> SceneTreeCheck::problems(const Scene& scene) {
    std::vector<std::string> out;
    std::unordered_set<const SceneObject*> listed;
    for (const auto& owned : scene.objects_) {
        if (!owned) continue;
        if (!listed.insert(owned.get()).second)
            out.push_back(fmt::format("{} is listed twice", owned->path()));
        checkObject(scene, *owned, out);
    }
    std::unordered_set<const SceneObject*> roots;
    for (const SceneObject* r : scene.roots_) {
        // The order of the tests matters: a pointer that is not listed may dangle, so it is looked
        // up in the set before anything is read through it, and the message asks again before
        // calling path().
        if (!roots.insert(r).second || !listed.count(r) || r->transform().parent())
            out.push_back(fmt::format("the root list holds {} wrongly",
                                      listed.count(r) ? r->path() : "an unlisted object"));
    }
    for (const SceneObject* o : listed)
        if (!o->transform().parent() && !roots.count(o))
            out.push_back(fmt::format("{} is a root missing from the root list", o->path()));
    for (const Script* s : scene.scripts_)
        if (s && (!listed.count(s->gameObject()) || !s->gameObject()->isAlive()))
            out.push_back("a script of another scene or of a destroyed object is listed");
    checkHookList(scene.scripts_, scene.updaters_, Script::kUpdate, "per-frame", out);
    checkHookList(scene.scripts_, scene.fixedUpdaters_, Script::kFixedUpdate, "per-step", out);
    checkDrawnList(scene, scene.objects_, out);
    return out;
}

bool SceneTreeCheck::run(const Scene& scene) {
    const std::vector<std::string> found = problems(scene);
    for (const std::string& p : found) Log::errorf("scene tree broken in {}: {}", scene.name(), p);
    // A fault that persists is logged and counted again on each call.
    faults += static_cast<int>(found.size());
    return found.empty();
}

int SceneTreeCheck::faultsLogged() { return faults; }

}  // namespace plat
