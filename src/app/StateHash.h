#pragma once
// A fingerprint of the physics state: every body's position and angle, in creation order. Two runs
// of the same scene, seed and replay must print the same line.
#include <string>

namespace plat {
class Scene;
}

std::string stateHashLine(plat::Scene& scene);
