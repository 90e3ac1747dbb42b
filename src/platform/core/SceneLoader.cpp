/*
 * Turns JSON text into scene objects, for a whole scene or for one copy of a template. Text passes
 * through parseJson, then buildObject walks the nodes and creates objects and components, while
 * references between objects wait as fixups in a LoadContext. runFixups resolves those once the
 * objects exist, and only after that are script hooks allowed to run. Templates are test-built in
 * a scratch scene and cached by file name, and a scene file can be parsed ahead of time on another
 * thread. The assets folder, the template cache and the single prefetch slot are statics shared by
 * all loads.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace plat {
namespace {

using nlohmann::json;

// The folder comes from a build-time macro until setAssetsDir writes a new one through this
// reference.
std::string& assetsRoot() {
    static std::string dir = RAGROOM_SOURCE_ASSETS;
    return dir;
}

// Both containers are keyed by paths relative to the assets folder, so they are only valid for the
// folder they were filled from; setAssetsDir empties them for that reason.
struct TemplateCache {
    std::map<std::string, Template> byFile;
    // Asset files seen to exist: assets do not go away while the game runs, and a spawn checks
    // every asset its template names.
    std::unordered_set<std::string> assetsFound;
    // Acts as a stack: a file is pushed before its test build and popped after it, so nested
    // templates see every file still being built above them.
    std::vector<std::string> loading;  // guards against templates that name each other in a loop
};

TemplateCache& templates() {
    static TemplateCache cache;
    return cache;
}

// Refuses ".." anywhere, so even a name like "a..b.png" fails, and refuses a leading slash. An
// empty path passes here; callers that need a name must check for that themselves.
bool staysInsideAssets(const std::string& path) { return path.find("..") == std::string::npos && (path.empty() || path[0] != '/'); }

// Binary mode keeps the bytes as they are on disk. False means the file could not be opened, and
// `out` is then untouched.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Scenes nest a handful of levels. Copying and building a node recurses once per level, so a file
// nested thousands deep would overflow the stack; it is refused while it is parsed, which itself
// does not recurse.
constexpr int kMaxJsonDepth = 200;

// Follows the parser through the document, so a key that appears twice in one object (the JSON
// library would keep only the last one, silently) is named with its JSON path.
class DuplicateKeys {
public:
    // Mirrors the parser's nesting as a stack of levels. For
    // {"objects":[{"name":"a"},{"name":"b","name":"c"}]} the second "name" arrives with three
    // levels open: the path of the outer two is "/objects/1", so first_ becomes "/objects/1/name".
    // Later duplicates leave first_ alone.
    void see(json::parse_event_t event, const json& parsed) {
        using E = json::parse_event_t;
        switch (event) {
            case E::object_start: open_.push_back({true, {}, {}, 0}); break;
            case E::array_start: open_.push_back({false, {}, {}, 0}); break;
            case E::key: {
                Level& level = open_.back();
                level.key = parsed.get<std::string>();
                if (!level.keys.insert(level.key).second && first_.empty()) first_ = pathTo(open_.size() - 1) + "/" + level.key;
                break;
            }
            // The closed container was itself a value of the level around it, so the pop must come
            // before valueDone, which then advances the enclosing array's index.
            case E::object_end:
            case E::array_end:
                open_.pop_back();
                valueDone();
                break;
            case E::value: valueDone(); break;
        }
    }
    // JSON path of the first key seen twice in one object; empty when there is none.
    const std::string& first() const { return first_; }

private:
    struct Level {
        bool object;
        std::set<std::string> keys;
        std::string key;  // the key of the value being read (objects)
        size_t index;     // the index of the value being read (arrays)
    };
    // Only arrays count values; in an object the next key event replaces the key. The stack is
    // empty once the outermost value has ended, hence the check.
    void valueDone() {
        if (!open_.empty() && !open_.back().object) ++open_.back().index;
    }
    // Joins the keys and indexes of the outermost `level` levels; the caller adds the last key
    // itself.
    std::string pathTo(size_t level) const {
        std::string path;
        for (size_t i = 0; i < level; ++i)
            path += "/" + (open_[i].object ? open_[i].key : std::to_string(open_[i].index));
        return path;
    }
    std::vector<Level> open_;
    std::string first_;
};

// Use `out` only when this returns true: for a duplicate key it already holds the parsed document,
// and for excess depth it holds one with parts dropped.
bool parseJson(const std::string& text, const std::string& label, json& out, std::string& error) {
    bool tooDeep = false;
    DuplicateKeys duplicates;
    const json::parser_callback_t keepShallow = [&tooDeep, &duplicates](int depth, json::parse_event_t event, json& parsed) {
        // Once set, tooDeep stays set. Every later event is then rejected, so nothing more is
        // stored, and the duplicate tracker is no longer fed, so it never has to follow a document
        // with pieces cut out.
        tooDeep = tooDeep || depth > kMaxJsonDepth;
        if (!tooDeep) duplicates.see(event, parsed);
        return !tooDeep;
    };
    try {
        out = json::parse(text, keepShallow);
        if (tooDeep) {
            error = label + ": nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
            return false;
        }
        if (duplicates.first().empty()) return true;
        error = label + ": " + duplicates.first() + ": the key appears twice in one object";
        return false;
    } catch (const json::parse_error& e) {
        error = label + ": syntax error: " + e.what();
        return false;
    } catch (const json::exception& e) {
        // A number too large for a double (1e400) is well-formed JSON, so the parser reports it as
        // out_of_range rather than parse_error; uncaught, it would end the game.
        error = label + ": unreadable value: " + e.what();
        return false;
    }
}

// Must match the keys buildObject reads: a key missing here is refused as unknown, and one listed
// here but not read there would be accepted and silently ignored.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"};

// `document`, when set, is the parsed file `node` lies in: each object built keeps its own node as
// its source (for templates named by path), pointing into the document instead of copying it.
bool buildObject(const json& node, SceneObject* parent, LoadContext& ctx, const std::string& path,
                 std::vector<SceneObject*>& created, const std::shared_ptr<const json>& document);

// Creates the component by its registered type name, fills it field by field, and attaches it only
// once everything has been read and checked. Until then the local pointer owns it, so any failure
// drops it. Fixups already queued for its fields then never run, because callers reach runFixups
// only after a complete build.
bool buildComponent(const json& node, SceneObject& object, LoadContext& ctx, const std::string& path) {
    if (!node.is_object()) return ctx.fail(path, "expected a component object");
    auto typeIt = node.find("type");
    if (typeIt == node.end() || !typeIt->is_string()) return ctx.fail(path, "component without a \"type\"");
    const std::string typeName = typeIt->get<std::string>();
    const TypeInfo* info = TypeRegistry::get().find(typeName);
    if (!info) return ctx.fail(path + "/type", "unknown script or component \"" + typeName + "\"");
    std::unique_ptr<Component> component = info->create();
    ctx.building = component.get();
    // The JSON library keeps object keys sorted, so fields are read in alphabetical order and not
    // in file order; a field reader cannot count on another field having been read because it was
    // written first.
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (it.key() == "type") continue;
        if (it.key() == "enabled") {
            bool on = true;
            if (!FieldCodec<bool>::read(it.value(), on, ctx, path + "/enabled")) return false;
            component->setEnabled(on);
            continue;
        }
        const FieldInfo* field = info->field(it.key());
        if (!field) return ctx.fail(path + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + typeName);
        if (!field->read(*component, it.value(), ctx, path + "/" + it.key())) return false;
        // A value that owns a shared object cannot be copied from a pattern, so the whole template
        // is marked as not reusable. A null value leaves nothing to share and keeps the flag as it
        // was.
        if (field->ownsSharedObject && !it.value().is_null()) ctx.reusable = false;
    }
    ctx.building = nullptr;
    // Runs after all fields are set, so the rules judge the finished values, defaults included.
    if (!ComponentRules::check(*component, ctx, path)) return false;
    object.addComponent(std::move(component), typeName);
    return true;
}

// Builds one node and then its children, depth first. Each object goes onto `created` before its
// children do, so the first entry is the root and parents precede their descendants. On failure
// the objects made so far stay in the scene, and the caller has to discard them.
bool buildObject(const json& node, SceneObject* parent, LoadContext& ctx, const std::string& path,
                 std::vector<SceneObject*>& created, const std::shared_ptr<const json>& document) {
    if (!node.is_object()) return ctx.fail(path, "expected an object");
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
            return ctx.fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    std::string name = "Object";
    if (node.contains("name") && !FieldCodec<std::string>::read(node["name"], name, ctx, path + "/name")) return false;
    SceneObject* o = ctx.scene->createObject(name, parent);
    created.push_back(o);
    // Shares ownership of the whole document while pointing at this one node, so the document
    // stays in memory as long as any object built from it holds its source.
    if (document) o->source = std::shared_ptr<const json>(document, &node);
    if (node.contains("tag") && !FieldCodec<std::string>::read(node["tag"], o->tag, ctx, path + "/tag")) return false;
    if (node.contains("layer")) {
        if (!FieldCodec<int32_t>::read(node["layer"], o->layer, ctx, path + "/layer")) return false;
        if (o->layer < 0 || o->layer > 15) return ctx.fail(path + "/layer", "layer must be 0 to 15");
    }
    bool active = true;
    if (node.contains("active") && !FieldCodec<bool>::read(node["active"], active, ctx, path + "/active")) return false;
    o->setActive(active);
    Vec3 position{}, scale{1, 1, 1};
    float rotation = 0;
    if (node.contains("position") && !FieldCodec<Vec3>::read(node["position"], position, ctx, path + "/position")) return false;
    if (node.contains("rotation") && !FieldCodec<float>::read(node["rotation"], rotation, ctx, path + "/rotation")) return false;
    if (node.contains("scale")) {
        if (!FieldCodec<Vec3>::read(node["scale"], scale, ctx, path + "/scale")) return false;
        // A single number or a two-element array says nothing about depth, so z is put back to 1
        // whatever the codec made of it: 2 and [2, 3] both end with z at 1, while [2, 3, 4] keeps
        // the z that was read.
        if (!node["scale"].is_array() || node["scale"].size() == 2) scale.z = 1;
    }
    o->transform().setLocalPosition(position);
    o->transform().setLocalRotation(rotation);
    o->transform().setLocalScale(scale);
    if (node.contains("components")) {
        const json& comps = node["components"];
        if (!comps.is_array()) return ctx.fail(path + "/components", "expected an array");
        // Checks the component list as a whole before any of it is built; buildComponent then
        // checks each one alone.
        if (!ComponentRules::checkObject(comps, ctx, path + "/components")) return false;
        for (size_t i = 0; i < comps.size(); ++i)
            if (!buildComponent(comps[i], *o, ctx, path + "/components/" + std::to_string(i))) return false;
    }
    if (node.contains("children")) {
        const json& kids = node["children"];
        if (!kids.is_array()) return ctx.fail(path + "/children", "expected an array");
        for (size_t i = 0; i < kids.size(); ++i)
            if (!buildObject(kids[i], o, ctx, path + "/children/" + std::to_string(i), created, document)) return false;
    }
    return true;
}

// Must run after every object of the load exists, since a reference may name one that comes later
// in the file. Stops at the first fixup that fails.
bool runFixups(LoadContext& ctx) {
    for (auto& fix : ctx.fixups) {
        const size_t notes = ctx.refNotes ? ctx.refNotes->size() : 0;
        if (!fix()) return false;
        // While a pattern is being built, each fixup is expected to record what it resolved. One
        // that adds no note leaves a reference that a reused copy could not have restored, so the
        // pattern is marked as not reusable.
        if (ctx.refNotes && ctx.refNotes->size() == notes) ctx.reusable = false;
    }
    ctx.fixups.clear();
    return true;
}

}  // namespace

// Keeps only the first message, so a failure met while backing out cannot hide the cause.
// Returning false lets callers write "return ctx.fail(...)". A result looks like "scenes/a.json:
// /objects/0/layer: layer must be 0 to 15"; an empty path is shown as "/".
bool LoadContext::fail(const std::string& jsonPath, const std::string& what) {
    if (error.empty()) error = file + ": " + (jsonPath.empty() ? "/" : jsonPath) + ": " + what;
    return false;
}

std::string LoadContext::describe(const json& j) {
    switch (j.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        case json::value_t::number_float: return "a decimal number";
        // Signed and unsigned integers are separate kinds in the JSON library and both end up
        // here.
        default: return "an integer";
    }
}

// Without a template root the scene does the lookup. With one, the path is followed child by child
// from the root: "Arm/Hand" looks up "Arm" first, then "Hand" below it. A step that finds no child
// ends the walk and gives null.
SceneObject* LoadContext::resolve(const std::string& path) const {
    if (!templateRoot) return scene->find(path);
    if (path == ".") return templateRoot;
    SceneObject* current = templateRoot;
    size_t start = 0;
    while (current && start <= path.size()) {
        const size_t slash = path.find('/', start);
        current = current->findChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

// Only files that were found are remembered, so a missing one is looked for on disk again each
// time. The path test comes first and applies to remembered names too.
bool LoadContext::checkAsset(const std::string& path, const std::string& jsonPath) {
    if (!staysInsideAssets(path)) return fail(jsonPath, "asset path must stay inside the assets folder: \"" + path + "\"");
    auto& found = templates().assetsFound;
    if (found.count(path)) return true;
    if (!std::filesystem::exists(SceneLoader::assetPath(path))) return fail(jsonPath, "missing asset \"" + path + "\"");
    found.insert(path);
    return true;
}

bool LoadContext::loadTemplate(const std::string& path, Template& out, const std::string& jsonPath) {
    // The length test means a bare ".json" is not taken for a template file; it is treated as an
    // object path.
    if (path.size() > 5 && path.ends_with(".json")) {
        std::string err;
        if (!SceneLoader::loadTemplate(path, out, err)) return fail(jsonPath, err);
        return true;
    }
    if (templateRoot) return fail(jsonPath, "a template can only name template files");
    // Waits for the fixups because the named object may not be built yet. The lambda holds this
    // context and a reference to the field, so both must still be alive and in place when
    // runFixups is called. The template then shares the object's source node without copying it.
    fixups.push_back([this, &out, path, jsonPath] {
        SceneObject* o = resolve(path);
        if (!o) return fail(jsonPath, "no object at \"" + path + "\"");
        out = Template{o->source, path};
        return true;
    });
    return true;
}

// The pointer goes into `fields` itself, so it is good only while that list stays unchanged. Null
// means the type has no such field.
const FieldInfo* TypeInfo::field(const std::string& fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::op(const std::string& opName) const {
    for (const auto& o : ops)
        if (o.name == opName) return &o;
    return nullptr;
}

// Created on the first call, so a type can be added before any other code has touched the
// registry.
TypeRegistry& TypeRegistry::get() {
    static TypeRegistry registry;
    return registry;
}

// Does not check for a name already taken: find returns the entry added first, while names lists
// both.
void TypeRegistry::add(TypeInfo info) { types_.push_back(std::move(info)); }

const TypeInfo* TypeRegistry::find(const std::string& name) const {
    for (const auto& t : types_)
        if (t.name == name) return &t;
    return nullptr;
}

std::vector<std::string> TypeRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& t : types_) out.push_back(t.name);
    return out;
}

namespace {

// A scene file read and parsed on a thread of its own, until loadFile takes it.
struct ParsedFile {
    // False when the file could not be opened; `error` is then empty and loadFile words the
    // message. When this is true and `parsed` is false, `error` holds the parser's message.
    bool read = false;
    bool parsed = false;
    json doc;
    std::string error;
};

// One file at a time: a new prefetch replaces the one before it, whether or not that was ever
// used.
struct Prefetch {
    std::string file;
    std::future<ParsedFile> result;  // waits for the thread when dropped
};

Prefetch& prefetched() {
    static Prefetch p;
    return p;
}

bool isSpriteFile(const std::string& v) {
    return (v.ends_with(".svg") || v.ends_with(".png")) && staysInsideAssets(v);
}

// Only a literal false counts. A missing key means on, and so does a value of the wrong type,
// which the real load reports later.
bool switchedOff(const json& node, const char* key) {
    const auto it = node.find(key);
    return it != node.end() && it->is_boolean() && !it->get<bool>();
}

// The sprite files named by the enabled components of the objects active at the start, each once.
void collectStartSprites(const json& objects, std::vector<std::string>& out) {
    if (!objects.is_array()) return;
    for (const json& object : objects) {
        // Skipping the object skips its children as well, since nothing below an inactive object
        // is active.
        if (!object.is_object() || switchedOff(object, "active")) continue;
        if (const auto components = object.find("components"); components != object.end() && components->is_array())
            for (const json& component : *components) {
                if (!component.is_object() || switchedOff(component, "enabled")) continue;
                // Looks only at strings directly in the component; sprite names inside nested
                // arrays or objects are not collected.
                for (const json& value : component)
                    if (value.is_string() && isSpriteFile(value.get_ref<const std::string&>()) &&
                        std::find(out.begin(), out.end(), value.get_ref<const std::string&>()) == out.end())
                        out.push_back(value.get<std::string>());
            }
        if (const auto children = object.find("children"); children != object.end()) collectStartSprites(*children, out);
    }
}

}  // namespace

void SceneLoader::prefetch(const std::string& relativeFile, std::function<void(std::vector<std::string>)> onSprites) {
    Prefetch& p = prefetched();
    // Dropping the old future waits for its thread to end, so two prefetches never run side by
    // side.
    p.result = {};
    p.file = relativeFile;
    // Path and label are captured as copies made on the calling thread, so the worker never reads
    // the shared assets folder, which setAssetsDir may change meanwhile.
    p.result = std::async(std::launch::async, [path = assetPath(relativeFile), label = relativeFile,
                                               onSprites = std::move(onSprites)] {
        ParsedFile f;
        std::string text;
        f.read = readText(path, text);
        if (!f.read) return f;
        f.parsed = parseJson(text, label, f.doc, f.error);
        if (f.parsed && onSprites && f.doc.is_object()) {
            std::vector<std::string> sprites;
            if (const auto objects = f.doc.find("objects"); objects != f.doc.end()) collectStartSprites(*objects, sprites);
            // Called even when the list is empty, but not when the file fails to parse. The result
            // becomes ready only after this returns, so a slow callback also delays the loadFile
            // waiting for it.
            onSprites(std::move(sprites));
        }
        return f;
    });
}

void SceneLoader::setAssetsDir(const std::string& dir) {
    assetsRoot() = dir;
    clearTemplateCache();
}

const std::string& SceneLoader::assetsDir() { return assetsRoot(); }

std::string SceneLoader::assetPath(const std::string& relative) { return assetsRoot() + "/" + relative; }

// A file's position in the array is its scene index, and "menu.json" comes back as
// "scenes/menu.json". `files` is filled as the entries are checked, so after a false return it may
// hold the entries before the bad one.
bool SceneLoader::readBuildList(std::vector<std::string>& files, std::string& error) {
    const std::string label = "scenes/build.json";
    std::string text;
    if (!readText(assetPath(label), text)) {
        error = label + ": cannot read the file";
        return false;
    }
    json doc;
    if (!parseJson(text, label, doc, error)) return false;
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        error = label + ": /scenes: expected an array of scene files";
        return false;
    }
    files.clear();
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        const json& f = doc["scenes"][i];
        if (!f.is_string()) {
            error = label + ": /scenes/" + std::to_string(i) + ": expected a file name";
            return false;
        }
        const std::string file = f.get<std::string>();
        // The build list names files of the scenes folder, nothing beside or above it.
        if (file.empty() || file.find("..") != std::string::npos || file[0] == '/') {
            error = label + ": /scenes/" + std::to_string(i) + ": a scene file must lie inside the scenes folder: \"" +
                    file + "\"";
            return false;
        }
        files.push_back("scenes/" + file);
    }
    return true;
}

bool SceneLoader::loadFile(Scene& scene, const std::string& relativeFile, std::string& error, bool activate) {
    ParsedFile f;
    // The name must match exactly; otherwise the prefetch is left in its slot and the file is read
    // here.
    if (Prefetch& p = prefetched(); p.result.valid() && p.file == relativeFile) {
        // Waits if the thread is still working. It also empties the future, so a second load of
        // the same file goes back to disk.
        f = p.result.get();
        p.file.clear();
    } else {
        std::string text;
        f.read = readText(assetPath(relativeFile), text);
        if (f.read) f.parsed = parseJson(text, relativeFile, f.doc, f.error);
    }
    if (!f.read) {
        error = relativeFile + ": cannot read the file";
        return false;
    }
    if (!f.parsed) {
        error = f.error;
        return false;
    }
    return loadDocument(scene, std::make_shared<const json>(std::move(f.doc)), relativeFile, error, activate);
}

bool SceneLoader::loadText(Scene& scene, const std::string& text, const std::string& label, std::string& error,
                           bool activate) {
    json doc;
    if (!parseJson(text, label, doc, error)) return false;
    return loadDocument(scene, std::make_shared<const json>(std::move(doc)), label, error, activate);
}

// Shared end of loadFile and loadText. The order matters: all objects are built, then references
// are resolved, then hooks run, so a hook can already use objects that come later in the file.
bool SceneLoader::loadDocument(Scene& scene, const std::shared_ptr<const json>& document, const std::string& label,
                               std::string& error, bool activate) {
    const json& doc = *document;
    LoadContext ctx;
    ctx.file = label;
    ctx.scene = &scene;
    if (!doc.is_object()) {
        ctx.fail("", "expected an object with \"objects\"");
        error = ctx.error;
        return false;
    }
    // "objects" is the only key allowed at the top, so a misspelt key is reported by name before
    // anything is built.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") {
            ctx.fail("/" + it.key(), "unknown key \"" + it.key() + "\"");
            error = ctx.error;
            return false;
        }
    std::vector<SceneObject*> created;
    bool ok = doc.contains("objects") && doc["objects"].is_array();
    if (!ok) ctx.fail("/objects", "expected an array of objects");
    for (size_t i = 0; ok && i < doc["objects"].size(); ++i)
        ok = buildObject(doc["objects"][i], nullptr, ctx, "/objects/" + std::to_string(i), created, document);
    if (ok) ok = runFixups(ctx);
    if (!ok) {
        error = ctx.error;
        return false;
    }
    if (activate) scene.activateNewObjects(created);
    return true;
}

// Gives the cached template if there is one; otherwise reads, test-builds and caches it. Failures
// are not cached, so the next call reads the file again.
bool SceneLoader::loadTemplate(const std::string& relativeFile, Template& out, std::string& error) {
    TemplateCache& cache = templates();
    if (auto it = cache.byFile.find(relativeFile); it != cache.byFile.end()) {
        out = it->second;
        return true;
    }
    if (relativeFile.find("..") != std::string::npos || relativeFile.empty() || relativeFile[0] == '/') {
        error = relativeFile + ": template path must stay inside the assets folder";
        return false;
    }
    // If A names B and B names A, building A loads B, whose build asks for A again. A is not in
    // the cache yet but is on this list, so the recursion ends here with an error.
    if (std::find(cache.loading.begin(), cache.loading.end(), relativeFile) != cache.loading.end()) {
        error = relativeFile + ": templates name each other in a loop";
        return false;
    }
    std::string text;
    if (!readText(assetPath(relativeFile), text)) {
        error = relativeFile + ": cannot read the template";
        return false;
    }
    auto node = std::make_shared<json>();
    if (!parseJson(text, relativeFile, *node, error)) return false;
    // Check it by building it once in a scratch scene, so a broken template fails the scene that
    // names it instead of failing later, mid-game, at a spawn.
    cache.loading.push_back(relativeFile);
    Scene scratch("template check", -1);
    LoadContext ctx;
    ctx.file = relativeFile;
    ctx.scene = &scratch;
    std::vector<SceneObject*> created;
    SceneObject* root = nullptr;
    // No document is passed, so these throwaway objects get no source; they vanish with the
    // scratch scene on return.
    bool ok = buildObject(*node, nullptr, ctx, "", created, nullptr);
    if (ok) {
        root = created.front();
        ctx.templateRoot = root;
        ok = runFixups(ctx);
    }
    // Popped whether or not the build worked; a name left behind would make every later load of
    // this file look like a loop.
    cache.loading.pop_back();
    if (!ok) {
        error = ctx.error;
        return false;
    }
    out = Template{node, relativeFile};
    // Stored only after the test build passed. The cache and the caller share one parsed node.
    cache.byFile[relativeFile] = out;
    return true;
}

namespace {

// Builds one copy of a template's objects below `parent` with its references resolved from its
// root; no hook runs. `ctx` must name the file and the scene.
bool buildCopy(const Template& tmpl, SceneObject* parent, LoadContext& ctx, std::vector<SceneObject*>& created) {
    if (!tmpl.node) {
        ctx.error = "spawn of an empty template";
        return false;
    }
    if (!buildObject(*tmpl.node, parent, ctx, "", created, nullptr)) return false;
    ctx.templateRoot = created.front();
    return runFixups(ctx);
}

}  // namespace

// The root's position and rotation from the file are replaced by the given ones, while its scale
// is kept. This happens before activation, so bodies and hooks start from the final place. On
// failure nothing is woken and null is returned with `error` set.
SceneObject* SceneLoader::instantiate(Scene& scene, const Template& tmpl, Vec3 position, float rotationDeg,
                                      SceneObject* parent, std::string& error, std::vector<SceneObject*>* createdOut) {
    LoadContext ctx;
    ctx.file = tmpl.source;
    ctx.scene = &scene;
    std::vector<SceneObject*> created;
    if (!buildCopy(tmpl, parent, ctx, created)) {
        error = ctx.error;
        // Goes backwards so that children are destroyed before their parents.
        for (auto it = created.rbegin(); it != created.rend(); ++it) scene.destroy(*it);
        return nullptr;
    }
    SceneObject* root = created.front();
    // Only the root gets a source, the node of the whole template, so a spawned copy can itself be
    // named as a template.
    root->source = tmpl.node;
    root->transform().setPosition(position);
    root->transform().setRotation(rotationDeg);
    if (createdOut) *createdOut = created;
    scene.activateNewObjects(created);
    return root;
}

bool SceneLoader::buildPattern(Scene& patterns, const Template& tmpl, SpawnPattern& out, std::string& error) {
    LoadContext ctx;
    ctx.file = tmpl.source;
    ctx.scene = &patterns;
    // Makes the fixups record each reference they resolve, and lets runFixups notice one that did
    // not.
    ctx.refNotes = &out.refs;
    if (!buildCopy(tmpl, nullptr, ctx, out.objects)) {
        error = ctx.error;
        return false;
    }
    out.reusable = ctx.reusable;
    return true;
}

// Templates already handed out stay usable, since they share ownership of their parsed node with
// the cache.
void SceneLoader::clearTemplateCache() {
    templates().byFile.clear();
    templates().assetsFound.clear();
}

}  // namespace plat
