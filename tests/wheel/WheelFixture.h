#pragma once
// A fortune wheel in world units: eight sector colliders tagged "Reward-1" ... "Reward-8",
// clockwise from the top, on a turning circle; the wheel's own trigger is the pointer at the top.
#include <cmath>
#include <string>

#include "platform/core/Math.h"

inline std::string wheelSectors() {
    std::string out;
    for (int k = 0; k < 8; ++k) {
        // Sector k+1 is centred at 90 - 45k degrees.
        const float centre = 90.0f - 45.0f * static_cast<float>(k);
        auto corner = [](float deg) {
            const float r = 2.0f, a = deg * plat::kDeg2Rad;
            return "[" + std::to_string(r * std::cos(a)) + ", " + std::to_string(r * std::sin(a)) + "]";
        };
        out += std::string(k ? ", " : "") + R"({"name": "S)" + std::to_string(k + 1) +
               R"(", "tag": "Reward-)" + std::to_string(k + 1) +
               R"(", "components": [{"type": "PolygonCollider", "paths": [[[0, 0], )" +
               corner(centre - 22.5f) + ", " + corner(centre) + ", " + corner(centre + 22.5f) + "]]}]}";
    }
    return out;
}

// `spins`: the scene's Curent_Turn.
inline std::string wheelScene(int spins) {
    std::string panels;
    for (int i = 1; i <= 8; ++i)
        panels += R"(, {"name": "Prize)" + std::to_string(i) + R"(", "active": false})";
    return R"({"objects": [
        {"name": "Circle", "children": [)" +
           wheelSectors() + R"(]},
        {"name": "Countdown", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "--"}]},
        {"name": "SpinsLeft", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "scene text"}]},
        {"name": "Timer", "components": [{"type": "Wait_Timer", "Energytime": "Countdown"}]})" +
           panels + R"(,
        {"name": "Wheel", "components": [
            {"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "BoxCollider", "isTrigger": true, "size": [0.05, 0.05], "offset": [0, 1.8]},
            {"type": "FortuneWell_V2", "waitT": "Timer", "Curent_Turn": )" +
           std::to_string(spins) +
           R"(, "spinDuration": 2, "wheelCircle": "Circle", "Count_Turn_Text": "SpinsLeft",
             "Reward_panel": [null, "Prize1", "Prize2", "Prize3", "Prize4", "Prize5", "Prize6", "Prize7", "Prize8"]}]}]})";
}

// The prize whose sector sits under the pointer when the wheel stands at `degrees`.
inline int prizeUnderPointer(float degrees) {
    const float a = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    return static_cast<int>(std::lround(a / 45.0f)) % 8 + 1;
}
