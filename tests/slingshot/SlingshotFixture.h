#pragma once
// A small slingshot level for the slingshot scripts: the camera at depth -10 with its two rigs, the
// input actions, the sound player, the level manager with its panels, the slingshot with its bands
// and touch area, one counted target on the ground, and the real projectile templates (ball,
// bruiser, twins as templates 0, 1, 2; the highest index is shot first). The ground lies 5 below the
// pouch, out of reach of the longest pull.
#include <string>

#include "support/SceneHarness.h"

// The pouch rests at (-5, 2); with the camera at (0, 2) and 72 pixels per unit it is on screen at
// (280, 360), top-left origin.
constexpr float kPouchX = 280, kPouchY = 360, kPixelsPerUnit = 72;

inline std::string slingshotFixture(const std::string& targetFields = "") {
    return std::string(R"json({"objects": [
  {"name": "Cam", "position": [0, 2, -10], "components": [{"type": "Camera", "orthographicSize": 5},
     {"type": "CameraBrain", "rigs": ["Idle", "Follow"], "blendTime": 0.5}]},
  {"name": "Idle", "position": [0, 2], "components": [{"type": "CameraRig"}]},
  {"name": "Follow", "components": [{"type": "CameraRig", "enabled": false, "priority": 1, "minPosition": [0, 2], "maxPosition": [30, 2]}]},
  {"name": "Ground", "position": [0, -3], "components": [{"type": "BoxCollider", "size": [80, 2], "offset": [0, -1]}]},
  {"name": "Systems", "children": [
    {"name": "Input", "components": [{"type": "PlayerInput", "actions": [{"name": "MousePosition", "binding": "pointer/position"},
        {"name": "Mouse", "binding": "pointer/press"}]}, {"type": "InputManager"}]},
    {"name": "Sounds", "components": [{"type": "SoundManagers"}]},
    {"name": "Cameras", "components": [{"type": "CameraManager", "_idleCam": "Idle", "_followCam": "Follow"}]},
    {"name": "Level", "components": [{"type": "GameMagers", "LevelId": 7, "_restartScreenObject": "Canvas/Win",
        "_slingShotHandler": "Sling", "Star": ["Canvas/Win/S0", "Canvas/Win/S1", "Canvas/Win/S2"], "Reward": [10, 20, 30],
        "Reward_T": "Canvas/Win/Reward", "LosePanel": "Canvas/Lose"}]}]},
  {"name": "Sling", "components": [{"type": "AudioSource"}, {"type": "SlyingShootHandler",
      "_leftLineRend": "Sling/Left", "_rightLineRend": "Sling/Right", "_leftStartPosition": "Sling/LeftTip",
      "_rightStartPosition": "Sling/RightTip", "_centrePosition": "Sling/Centre", "_idleStartPosition": "Sling/Idle",
      "_elasticTransform": "Sling/Elastic", "_elasticDivider": 12, "_sliningShoatArea": "Sling/Area", "_cameraManager": "Systems/Cameras",
      "_angieBirdTemplates": ["templates/sling_ball.json", "templates/sling_bruiser.json", "templates/sling_twins.json"],
      "_angieBirdPositionOffset": 0.4, "_angieBirdCount": 2, "_mLastPulledClip": "sounds/stretch.wav",
      "_mLastReleasedClips": ["sounds/launch_1.wav", "sounds/launch_2.wav"],
      "animator": ["Sling/F0", "Sling/F1", "Sling/F2"], "_shotTrail": "Sling/Trail", "_shotIcons": "Canvas/Shots"}],
   "children": [
    {"name": "LeftTip", "position": [-5.4, 2.1]}, {"name": "RightTip", "position": [-4.6, 2.1]},
    {"name": "Centre", "position": [-5, 2, -10]}, {"name": "Idle", "position": [-5.4, 2, -10]}, {"name": "Elastic", "position": [-5, 2, -10]},
    {"name": "Area", "layer": 9, "position": [-5, 2], "components": [{"type": "CircleCollider", "isTrigger": true, "radius": 1},
        {"type": "SlinigShotArea", "_slingsShotAreaMask": 512}]},
    {"name": "Left", "components": [{"type": "LineRenderer"}]}, {"name": "Right", "components": [{"type": "LineRenderer"}]},
    {"name": "Trail", "components": [{"type": "LineRenderer", "dotted": true}, {"type": "ShotTrail", "line": "Sling/Trail"}]},
    {"name": "F0", "position": [-7, 0.5], "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "enabled": false}]},
    {"name": "F1", "position": [-6.5, 0.5], "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "enabled": false}]},
    {"name": "F2", "position": [-6, 0.5], "components": [{"type": "SpriteRenderer"}, {"type": "Animator", "enabled": false}]}]},
  {"name": "Target", "position": [6, -2.55], "components": [{"type": "RigidBody"}, {"type": "CircleCollider", "radius": 0.42},
      {"type": "Baddie", "_baddieDeathParticle": "templates/target_poof.json", "_deathAudioClip": "sounds/pop.wav")json" +
                       targetFields + R"json(}]},
  {"name": "Canvas", "components": [{"type": "RectTransform", "stretch": true, "size": [0, 0]}], "children": [
    {"name": "Shots", "components": [{"type": "RectTransform"}, {"type": "IconHandler", "_icons": ["Canvas/Shots/I0", "Canvas/Shots/I1", "Canvas/Shots/I2"],
        "_usedColor": "#00000080"}], "children": [
      {"name": "I0", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]},
      {"name": "I1", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]},
      {"name": "I2", "components": [{"type": "RectTransform"}, {"type": "UiImage"}]}]},
    {"name": "Win", "active": false, "components": [{"type": "RectTransform"}], "children": [
      {"name": "S0", "components": [{"type": "RectTransform"}]}, {"name": "S1", "components": [{"type": "RectTransform"}]},
      {"name": "S2", "components": [{"type": "RectTransform"}]},
      {"name": "Reward", "components": [{"type": "RectTransform"}, {"type": "UiText", "text": "kept"}]}]},
    {"name": "Lose", "components": [{"type": "RectTransform"}]}]}
]})json");
}

// Screen point (top-left origin) of a world point, for the fixture's camera at rest.
inline plat::Vec2 fixtureScreen(float wx, float wy) {
    return {kPouchX + (wx + 5) * kPixelsPerUnit, kPouchY - (wy - 2) * kPixelsPerUnit};
}
