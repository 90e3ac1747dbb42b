#pragma once
// The unlock panels' fixture scenes (tests/fixtures/unlocks). Each keeps its panels under roots
// that start switched off, so a test can fill the save store first and then have the panels
// created, the way a scene that opens on a returning player's save creates them.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/SaveStore.h"
#include "support/LogHas.h"
#include "support/SceneHarness.h"

inline std::string unlockFixture(const std::string& name) {
    std::ifstream in(std::string(RAGROOM_TEST_FIXTURES) + "/unlocks/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline plat::SaveStore& store() { return plat::SaveStore::shared(); }

inline bool shown(SceneHarness& h, const std::string& path) {
    plat::SceneObject* o = h.object(path);
    return o && o->activeSelf();
}

inline std::string labelText(SceneHarness& h, const std::string& path) {
    const plat::UiText* label = h.get<plat::UiText>(path);
    return label ? label->text : "(no label " + path + ")";
}

// Creates the panels under `root` (and starts them on the next frame).
inline void createPanels(SceneHarness& h, const std::string& root) {
    h.object(root)->setActive(true);
    h.frame();
}
