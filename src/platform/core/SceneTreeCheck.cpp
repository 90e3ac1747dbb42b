#include "platform/core/SceneTreeCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Script.h"

namespace plat {
namespace {

int faults = 0;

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
        if (std::count(siblings.begin(), siblings.end(), &o) != 1)
            fault("is not listed once among its parent's children");
    }
    for (const SceneObject* child : o.transform().children())
        if (child->transform().parent() != &o) fault("lists a child of another parent");
    // A component may be dead on a live object (a script that removed itself); its owner may not.
    for (const auto& c : o.components())
        if (c->gameObject() != &o) fault("has a component that names another owner");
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
    return out;
}

bool SceneTreeCheck::run(const Scene& scene) {
    const std::vector<std::string> found = problems(scene);
    for (const std::string& p : found) Log::errorf("scene tree broken in {}: {}", scene.name(), p);
    faults += static_cast<int>(found.size());
    return found.empty();
}

int SceneTreeCheck::faultsLogged() { return faults; }

}  // namespace plat
