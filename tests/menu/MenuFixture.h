#pragma once
// The fixture scenes of the menu scripts (tests/fixtures/menu). Their scripts sit under a
// "Systems" root that starts switched off, so a test can fill the save store before they start.
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/SaveStore.h"
#include "platform/ui/UiText.h"
#include "support/LogHas.h"
#include "support/SceneHarness.h"

inline std::string menuFixture(const std::string& name) {
    std::ifstream in(std::string(RAGROOM_TEST_FIXTURES) + "/menu/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct MenuScene {
    SceneHarness h;
    explicit MenuScene(const std::string& fixture) : h(menuFixture(fixture)) {
        EXPECT_TRUE(h.loaded()) << h.error();
    }
    // Switches the scripts on; they start on the next frame, which this runs.
    MenuScene& start() {
        h.object("Systems")->setActive(true);
        h.frame();
        return *this;
    }
    plat::SaveStore& store() { return plat::SaveStore::shared(); }
    bool shown(const std::string& path) { return h.object(path)->activeSelf(); }
    std::string text(const std::string& path) { return h.get<plat::UiText>(path)->text; }
};
