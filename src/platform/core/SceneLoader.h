#pragma once
// Builds scenes and spawned copies from JSON. A bad file is refused with a message naming the
// file, the JSON path and what is wrong; nothing half-built is ever handed to the game.
//
// Object node: {"name", "tag", "layer", "active", "position", "rotation", "scale",
//               "components": [{"type": "ClassName", <field>: <value>, ...}], "children": [...]}
// Scene file:  {"objects": [<object node>, ...]}
// Template file: one object node. References inside a template are relative to its root (".").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace plat {

class Scene;
class SceneObject;

// A template built once, never woken, as the model its pooled copies are reset from.
struct SpawnPattern {
    std::vector<SceneObject*> objects;  // the root first, then the rest in the order spawning makes them
    std::vector<RefNote> refs;          // every reference between them, as the fixups resolved it
    bool reusable = false;              // false when some value cannot be copied from the model
};

class SceneLoader {
public:
    static void setAssetsDir(const std::string& dir);
    static const std::string& assetsDir();
    static std::string assetPath(const std::string& relative);

    // The scene files by scene index, from scenes/build.json.
    static bool readBuildList(std::vector<std::string>& files, std::string& error);
    // Fills an empty scene from a file or text; on failure the scene must be thrown away.
    // With `activate` false the objects are only built and checked: no script hook runs.
    static bool loadFile(Scene& scene, const std::string& relativeFile, std::string& error, bool activate = true);
    static bool loadText(Scene& scene, const std::string& text, const std::string& label, std::string& error,
                         bool activate = true);
    // Starts reading and parsing a scene file on a thread of its own, so that the next loadFile of
    // it finds the document (or the error) ready. `onSprites`, when set, is called on that thread
    // with the sprite files that the enabled components of the objects active at the start name,
    // as soon as they are known: their images can be decoded while the program starts.
    static void prefetch(const std::string& relativeFile, std::function<void(std::vector<std::string>)> onSprites);
    static bool loadTemplate(const std::string& relativeFile, Template& out, std::string& error);
    // Builds and wakes a copy of `tmpl`; `created`, when given, receives its objects root first.
    static SceneObject* instantiate(Scene& scene, const Template& tmpl, Vec3 position, float rotationDeg,
                                    SceneObject* parent, std::string& error,
                                    std::vector<SceneObject*>* created = nullptr);
    // Builds `tmpl` into `patterns` (a scene that is never woken) with every reference noted.
    static bool buildPattern(Scene& patterns, const Template& tmpl, SpawnPattern& out, std::string& error);
    static void clearTemplateCache();

private:
    static bool loadDocument(Scene& scene, const std::shared_ptr<const nlohmann::json>& document,
                             const std::string& label, std::string& error, bool activate);
};

}  // namespace plat
