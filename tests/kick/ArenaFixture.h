/*
 * Builds the kick tests' scene as one JSON string and turns world points into the pixels that
 * simulated presses take. The objects refer to each other by path, such as "Canvas/Bar" or
 * "Target/Torso", so renaming or moving one means changing every path that names it. A test adds
 * its own objects through the function's argument and hands the result to SceneHarness. The pixel
 * helpers copy the camera's position and size as plain numbers, so the camera entry and both
 * formulas have to change together.
 */
#pragma once
// A small arena for the kick scripts: a three-part target with its health bars, the payout, the
// round end, wallet counter, the spawner and the drag tool, walls and a camera. Built from the same
// weapon templates as the real arena.
#include <string>

#include "support/SceneHarness.h"

// The objects array is left open, and extraObjects goes in just before the closing "]}". A value
// that isn't empty must therefore begin with a comma and must not end with one. The target's parts
// all sit on layer 8, and the ignored pair [8, 8] keeps them from colliding with each other; a
// body that a test puts on layer 8 would pass through them as well.
inline std::string arenaFixture(const std::string& extraObjects = "") {
    return std::string(R"({"objects": [
    {"name": "Main Camera", "position": [0, 2, -10], "components": [{"type": "Camera", "orthographicSize": 5}]},
    {"name": "Physics", "components": [{"type": "PhysicsSettings", "ignoreLayerPairs": [[8, 8]]}]},
    {"name": "Ground", "tag": "wall", "components": [{"type": "BoxCollider", "size": [30, 1], "offset": [0, -0.5]}]},
    {"name": "Target", "position": [0, 3], "components": [{"type": "PlayerKick", "maxHealth": 100, "scoreDecrease": 50,
        "Particle": "Target/Torso/Confetti", "helth_text": "Canvas/Label", "healthBar": "Canvas/Bar", "damageEffectBar": "Canvas/Trail"}],
     "children": [
        {"name": "Torso", "tag": "Player", "layer": 8, "components": [{"type": "RigidBody", "mass": 3}, {"type": "BoxCollider", "size": [0.7, 1.2]},
            {"type": "HingeJoint", "anchor": [0, 0.6]}],
         "children": [{"name": "Confetti", "components": [{"type": "ParticleSystem"}]}]},
        {"name": "Head", "tag": "Player", "layer": 8, "position": [0, 0.9], "components": [{"type": "RigidBody"},
            {"type": "CircleCollider", "radius": 0.35}, {"type": "HingeJoint", "connectedBody": "Target/Torso", "anchor": [0, -0.35]}]},
        {"name": "Leg", "tag": "Player", "layer": 8, "position": [0, -1.0], "components": [{"type": "RigidBody"},
            {"type": "BoxCollider", "size": [0.3, 0.8]}, {"type": "HingeJoint", "connectedBody": "Target/Torso", "anchor": [0, 0.4]}]}]},
    {"name": "AimPoint", "tag": "Rot_OG", "position": [0, 3]},
    {"name": "Systems", "children": [
        {"name": "Payout", "components": [{"type": "ScoreManagers"}]},
        {"name": "RoundEnd", "components": [{"type": "ObgCompanion", "Panel_win": "Canvas/Win", "Money_End": "Canvas/Win/Earned"}]},
        {"name": "CoinRefresher", "components": [{"type": "_ScoreUpdateCounter", "inputField": "Canvas/CoinField"}]},
        {"name": "Spawner", "components": [{"type": "InstaniateWeapon", "Weapon": ["templates/knife.json", "templates/rocket.json",
            "templates/bomb.json", "templates/push_bomb.json", "templates/grenade.json"]}]},
        {"name": "DragTool", "components": [{"type": "mouseMove", "speeds": 20, "cursorTarget": "Systems/DragTool/Cursor"}],
         "children": [{"name": "Cursor", "components": [{"type": "RigidBody", "bodyType": "kinematic"},
            {"type": "BoxCollider", "size": [0.2, 0.2], "enabled": false}, {"type": "GrabJoint"}]}]}]},
    {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
        {"name": "Coins", "components": [{"type": "RectTransform"}, {"type": "UiText"}, {"type": "_MainScore"}]},
        {"name": "CoinField", "components": [{"type": "UiInputField"}]},
        {"name": "Bar", "components": [{"type": "RectTransform"}, {"type": "UiSlider"}]},
        {"name": "Trail", "components": [{"type": "RectTransform"}, {"type": "UiSlider"}]},
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "UiText"}]},
        {"name": "Win", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Earned", "components": [{"type": "RectTransform"}, {"type": "UiText"}]}]}]})") +
           extraObjects + "]}";
}

// Pixel position (top-left origin) of a world point in the fixture's camera: 72 px per unit,
// camera at (0, 2).
inline float fixtureScreenX(float worldX) { return 640 + worldX * 72; }
// Pixels grow downwards, so height is subtracted, after taking off the camera's own y of 2. An
// orthographic size of 5 shows 10 units over 720 px, which gives the 72. World (4, 5) becomes x =
// 640 + 288 = 928 and y = 360 - 216 = 144.
inline float fixtureScreenY(float worldY) { return 360 - (worldY - 2) * 72; }
