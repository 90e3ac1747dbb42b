#pragma once
// Runs a small scene through the engine's real frame loop, for unit tests of scripts and of the
// engine layer. The scene is given as scene-file JSON, so tests read like the scenes they check.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/Ads.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTreeCheck.h"
#include "platform/core/Time.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEvents.h"

class SceneHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit SceneHarness(const std::string& sceneJson) {
        plat::Time::reset();
        plat::Input::reset();
        plat::Log::clearRecent();
        plat::Ads::reset();
        plat::SaveStore::shared().clearAll();
        auto scene = std::make_unique<plat::Scene>("test", 1);
        std::string error;
        loaded_ = plat::SceneLoader::loadText(*scene, sceneJson, "test.json", error);
        error_ = error;
        scene_ = scene.get();
        plat::Engine::instance().setScene(std::move(scene));
    }
    // Ends the objects kept across scene loads too, so no test inherits another's ad service.
    // A frame that broke the object tree fails the test that ran it (debug and sanitizer builds).
    ~SceneHarness() {
        EXPECT_EQ(plat::SceneTreeCheck::faultsLogged(), faultsBefore_) << "the scene tree broke; see the log";
        plat::Engine::instance().shutdown();
        plat::Ads::reset();
    }

    bool loaded() const { return loaded_; }
    const std::string& error() const { return error_; }
    plat::Scene& scene() { return *scene_; }

    plat::SceneObject* object(const std::string& path) {
        plat::SceneObject* o = scene_->find(path);
        EXPECT_NE(o, nullptr) << "no object " << path;
        return o;
    }
    template <typename T>
    T* get(const std::string& path) {
        plat::SceneObject* o = object(path);
        return o ? o->getComponent<T>() : nullptr;
    }

    void frame(float dt = kFrame) { plat::Engine::instance().frame(dt); }
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) frame(dt);
    }
    void runFor(double seconds, float dt = kFrame) {
        const double end = plat::Time::realtimeSinceStartup() + seconds;
        while (plat::Time::realtimeSinceStartup() < end - 1e-9) frame(dt);
    }

    // A press at a screen point (pixels, top-left origin, as SDL gives them), seen by the next frame.
    static void press(float x, float y) {
        plat::Input::pushPointerMove(x, y);
        plat::Input::pushPointer(true, x, y);
    }
    static void release(float x, float y) { plat::Input::pushPointer(false, x, y); }
    // A player's click on the named button: a press at its centre, a frame, the release, a frame.
    // Whatever is drawn over the button takes the press instead; false when it is not shown.
    bool click(const std::string& buttonName) {
        plat::UiButton* button = plat::UiEvents::buttonNamed(*scene_, buttonName);
        if (!button || !button->gameObject()->activeInHierarchy()) return false;
        const plat::Vec2 at = plat::UiEvents::pressPoint(*button);
        press(at.x, at.y);
        frame();
        release(at.x, at.y);
        frame();
        return true;
    }

private:
    plat::Scene* scene_ = nullptr;
    bool loaded_ = false;
    std::string error_;
    int faultsBefore_ = plat::SceneTreeCheck::faultsLogged();
};
