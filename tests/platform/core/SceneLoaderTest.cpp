// The scene loader is where bad data enters: every mistake is refused with the file, the JSON path
// and what is wrong, and a good file comes out with its references resolved.
#include <gtest/gtest.h>

#include "kick/InventorySystem.h"
#include "kick/PlayerKick.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/UiButton.h"
#include "support/SceneHarness.h"

namespace {

// Feeds scene text to the loader and checks both ways it can end. One test walks the table,
// loading each malformed scene into a scene of its own and looking for a part of the message it
// must give. The next loads one good text twice, first without hooks and then through the harness,
// to see a reference to a later object resolved. The last spawns two copies of a template read
// from the assets. The loader reports failure as a false result with an error string, so the
// assertions on success print that string.
struct BadScene {
    // Label for the test's own output when a row fails; the loader never sees it.
    const char* what;
    // The whole scene document as text, so a row needs no scene file of its own.
    const char* json;
    const char* expected;  // a part of the message
};

// The expected text is matched as a substring, so a row fixes only what it spells out: with
// "test.json: /objects/1" the path is fixed from its root, while "maxHealth: integer out of range"
// leaves the start of the path open. Indices count from 0, so the hinge after the body in the
// first object is /objects/0/components/1. Large numbers must be written as the message prints
// them: 2000000000 appears as 2e+09 and a million as 1e+06. 4294967296 is 2 to the power 32, one
// more than 32 bits can hold.
const BadScene kBadScenes[] = {
    {"syntax error", R"({"objects": [ {"name": "A"} )", "test.json: syntax error"},
    {"not an object", R"([1, 2])", "test.json: /: expected an object"},
    {"unknown key", R"({"objects": [], "camera": 1})", "/camera: unknown key"},
    {"unknown script", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchScript"}]}]})",
     "/objects/0/components/0/type: unknown script or component \"NoSuchScript\""},
    {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "PlayerKick", "maxHelth": 3}]}]})",
     "/objects/0/components/0/maxHelth: unknown field \"maxHelth\" of PlayerKick"},
    {"wrong field type", R"({"objects": [{"name": "A", "components": [{"type": "PlayerKick", "maxHealth": "lots"}]}]})",
     "/objects/0/components/0/maxHealth: expected an integer, got a string"},
    {"integer out of range", R"({"objects": [{"name": "A", "components": [{"type": "PlayerKick", "maxHealth": 4294967296}]}]})",
     "maxHealth: integer out of range"},
    {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "PlayerKick", "healthBar": "Canvas/Nope"}]}]})",
     "/objects/0/components/0/healthBar: no object at \"Canvas/Nope\""},
    {"reference of the wrong kind", R"({"objects": [{"name": "B"}, {"name": "A", "components": [{"type": "PlayerKick", "healthBar": "B"}]}]})",
     "healthBar: object \"B\" has no component of the expected type"},
    {"bad child", R"({"objects": [{"name": "A", "children": [{"name": "C", "layer": 99}]}]})",
     "/objects/0/children/0/layer: layer must be 0 to 15"},
    {"missing asset", R"({"objects": [{"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "sprites/none.svg"}]}]})",
     "sprite: missing asset \"sprites/none.svg\""},
    {"asset outside the assets folder", R"({"objects": [{"name": "A", "components": [{"type": "AudioSource", "clip": "../../etc/passwd"}]}]})",
     "must stay inside the assets folder"},
    {"button operation unknown", R"({"objects": [{"name": "I", "components": [{"type": "InventorySystem"}]},
        {"name": "B", "components": [{"type": "UiButton", "onClick": [{"target": "I", "script": "InventorySystem", "op": "Fly"}]}]}]})",
     "onClick/0/op: InventorySystem has no operation \"Fly\""},
    {"button argument missing", R"({"objects": [{"name": "I", "components": [{"type": "InventorySystem"}]},
        {"name": "B", "components": [{"type": "UiButton", "onClick": [{"target": "I", "script": "InventorySystem", "op": "SetWeapon"}]}]}]})",
     "InventorySystem.SetWeapon needs an integer argument"},
    {"button target without the script", R"({"objects": [{"name": "I"},
        {"name": "B", "components": [{"type": "UiButton", "onClick": [{"target": "I", "script": "InventorySystem", "op": "noobvodka"}]}]}]})",
     "object \"I\" has no InventorySystem"},
    {"broken template", R"({"objects": [{"name": "S", "components": [{"type": "ObjectSpawner", "objectToSpawn": "templates/none.json"}]}]})",
     "objectToSpawn: templates/none.json: cannot read the template"},
    {"massless body", R"({"objects": [{"name": "A", "components": [{"type": "RigidBody", "mass": 0}]}]})",
     "test.json: /objects/0/components/0/mass: mass must be above 0, got 0"},
    {"body of negative mass", R"({"objects": [{"name": "A", "children": [{"name": "C", "components": [{"type": "RigidBody", "mass": -2}]}]}]})",
     "/objects/0/children/0/components/0/mass: mass must be above 0, got -2"},
    {"camera that sees nothing", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "orthographicSize": 0}]}]})",
     "/objects/0/components/0/orthographicSize: orthographicSize must be above 0, got 0"},
    {"inverted hinge limits", R"({"objects": [{"name": "A", "components": [{"type": "RigidBody"},
        {"type": "HingeJoint", "useLimits": true, "lowerAngle": 30, "upperAngle": -30}]}]})",
     "/objects/0/components/1/lowerAngle: lowerAngle 30 is above upperAngle -30"},
    {"two bodies on one object", R"({"objects": [{"name": "A", "components": [{"type": "RigidBody"}, {"type": "BoxCollider"}, {"type": "RigidBody"}]}]})",
     "/objects/0/components/2: a second RigidBody on one object"},
    {"a key twice", R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "PlayerKick", "maxHealth": 5, "maxHealth": 500}]}]})",
     "test.json: /objects/1/components/0/maxHealth: the key appears twice in one object"},
    {"a font size no font opens at", R"({"objects": [{"name": "A", "components": [{"type": "UiText", "fontSize": 5000}]}]})",
     "test.json: /objects/0/components/0/fontSize: 5000 is outside 1 to 1000"},
    {"a panel wider than any layout", R"({"objects": [{"name": "A", "components": [{"type": "RectTransform", "size": [10, 1e30]}]}]})",
     "/objects/0/components/0/size/1: 1e+30 is outside -1e+06 to 1e+06"},
    {"more particles than memory", R"({"objects": [{"name": "A", "components": [{"type": "ParticleSystem", "maxParticles": 2000000000}]}]})",
     "/objects/0/components/0/maxParticles: 2e+09 is outside 0 to 100000"},
};

// Uses EXPECT throughout, so one wrongly accepted row does not hide the rows after it.
TEST(SceneLoader, RefusesEveryKindOfBadSceneWithFilePathAndReason) {
    for (const BadScene& bad : kBadScenes) {
        // A new scene for each row, so that whatever a refused load leaves in it cannot reach the
        // next row.
        plat::Scene scene("bad", 0);
        // Starts empty each time; a message left from the row before could otherwise satisfy the
        // checks below.
        std::string error;
        // "test.json" is only the name to put in messages, the content comes from the row.
        EXPECT_FALSE(plat::SceneLoader::loadText(scene, bad.json, "test.json", error)) << bad.what;
        EXPECT_NE(error.find(bad.expected), std::string::npos) << bad.what << ": got \"" << error << "\"";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with check. It covers the file name for the rows whose expected part begins in
        // the middle of the message.
        EXPECT_EQ(error.rfind("test.json", 0), 0u) << bad.what << ": the message starts with the file";
    }
}

TEST(SceneLoader, ResolvesReferencesToLaterObjectsAndRunsNoHookWhenOnlyChecking) {
    // Target is listed before Canvas, so its healthBar names an object that comes later in the
    // document. The path is made of object names from a root downwards, and Bar carries the
    // UiSlider that the field wants.
    const char* json = R"({"objects": [
        {"name": "Target", "components": [{"type": "PlayerKick", "maxHealth": 80, "healthBar": "Canvas/Bar"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true}], "children": [
            {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "UiSlider"}]}]}]})";
    plat::Scene checked("check", 0);
    std::string error;
    // The last argument, false, asks for the objects to be built without running their hooks. The
    // scene must still load in full, references included.
    ASSERT_TRUE(plat::SceneLoader::loadText(checked, json, "test.json", error, false)) << error;
    // The instance is one static for the whole program, so a PlayerKick still alive from elsewhere
    // would fail this too.
    EXPECT_FALSE(PlayerKick::instance) << "checking a scene must not wake its scripts";

    // The same text with hooks this time: the instance that stayed empty above must now be the
    // Target's script.
    SceneHarness h(json);
    ASSERT_TRUE(h.loaded()) << h.error();
    auto* target = h.get<PlayerKick>("Target");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->maxHealth, 80);
    // The path names an object, but the field must end up holding that object's UiSlider
    // component.
    EXPECT_EQ(target->healthBar.get(), h.get<plat::UiSlider>("Canvas/Bar"));
    EXPECT_EQ(PlayerKick::instance.get(), target);
}

// Template files go through the loader once, and the scene then makes as many copies as it is
// asked for.
TEST(SceneLoader, SpawnCopiesATemplateWithItsChildrenComponentsAndFields) {
    // An empty scene is enough, as the template brings all the objects the test looks at.
    SceneHarness h(R"({"objects": []})");
    plat::Template knife;
    std::string error;
    ASSERT_TRUE(plat::SceneLoader::loadTemplate("templates/rocket.json", knife, error)) << error;
    plat::SceneObject* a = h.scene().spawn(knife, {2, 3, 0}, 0);
    plat::SceneObject* b = h.scene().spawn(knife, {-2, 1, 0}, 0);
    // Stops here if either spawn gave null, since both pointers are followed below.
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // The two spawns differ in x and y, so a shared transform would show: after the second spawn
    // the first copy would read x as -2 instead of 2.
    EXPECT_FLOAT_EQ(a->transform().position().x, 2);
    EXPECT_FLOAT_EQ(b->transform().position().y, 1);
    ASSERT_NE(a->findChild("Flame"), nullptr);
    EXPECT_NE(a->getComponent<plat::RigidBody>(), nullptr);
    // Checked with no frame in between: the collider must have its fixtures by the time spawn
    // returns.
    EXPECT_NE(a->getComponent<plat::BoxCollider>()->fixtures().size(), 0u) << "the copy is in the physics world";
}

}  // namespace
