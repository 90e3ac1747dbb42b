#pragma once
// The text of a real scene file of the source tree (assets/scenes/<name>), for tests that load it
// in-process.
#include <fstream>
#include <sstream>
#include <string>

inline std::string sceneText(const std::string& name) {
    std::ifstream in(std::string(RAGROOM_SOURCE_ASSETS) + "/scenes/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
