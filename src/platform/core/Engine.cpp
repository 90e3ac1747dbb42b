#include "platform/core/Engine.h"

#include "platform/services/Ads.h"
#include "platform/input/Input.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneTreeCheck.h"
#include "platform/core/Time.h"
#include "platform/ui/UiEvents.h"

namespace plat {

Engine& Engine::instance() {
    static Engine engine;
    return engine;
}

bool Engine::init(std::string& error) { return SceneLoader::readBuildList(sceneFiles_, error); }

int Engine::activeSceneIndex() const { return scene_ ? scene_->buildIndex() : -1; }

bool Engine::loadSceneNow(int index, std::string& error) {
    if (index < 0 || index >= sceneCount()) {
        error = "scene index " + std::to_string(index) + " is not in the build list (0 to " +
                std::to_string(sceneCount() - 1) + ")";
        return false;
    }
    const std::string& file = sceneFiles_[static_cast<size_t>(index)];
    // Built and checked before the old scene ends, so a bad file leaves the running scene as it
    // is; no hook of the new scene runs until the old one has ended, so static `instance` handles
    // point at the new scene's objects once it wakes.
    auto next = std::make_unique<Scene>(file, index);
    if (!SceneLoader::loadFile(*next, file, error, false)) return false;
    if (scene_) {
        SaveStore::shared().commitIfChanged();
        scene_->unloadAll();
        scene_.reset();
    }
    UiEvents::reset();
    scene_ = std::move(next);
    scene_->activateAll();
    SaveStore::shared().commitIfChanged();
    // The WAL is folded back into the file once the new scene's first frame is drawn: the disk's
    // syncs would otherwise hold that frame up, the game's first one included.
    checkpointDue_ = true;
    Log::infof("scene {} loaded: {}", index, sceneFiles_[static_cast<size_t>(index)]);
    return true;
}

void Engine::prefetchScene(int index, std::function<void(std::vector<std::string>)> onSprites) {
    if (index >= 0 && index < sceneCount())
        SceneLoader::prefetch(sceneFiles_[static_cast<size_t>(index)], std::move(onSprites));
}

bool Engine::loadScene(int index) {
    Engine& engine = instance();
    if (index < 0 || index >= engine.sceneCount()) {
        Log::warnf("there is no scene {} to load (the game has {})", index, engine.sceneCount());
        return false;
    }
    engine.pendingLoad_ = index;
    return true;
}

void Engine::setScene(std::unique_ptr<Scene> scene) {
    if (scene_) scene_->unloadAll();
    UiEvents::reset();
    scene_ = std::move(scene);
    accumulator_ = 0;
}

void Engine::frame(float realDelta) {
    Time::beginFrame(realDelta);
    Scene* s = scene_.get();
    const auto eachScene = [this, s](auto&& phase) {
        if (s) phase(*s);
        if (kept_) phase(*kept_);
    };
    eachScene([](Scene& sc) { sc.runPendingStarts(); });
    if (s || kept_) {
        const float frameDelta = Time::deltaTime();
        accumulator_ += frameDelta;
        int steps = 0;
        while (accumulator_ >= Time::kFixedStep - 1e-6 && steps < kMaxPhysicsStepsPerFrame) {
            Time::setFixedStepTime(Time::kFixedStep);
            eachScene([](Scene& sc) { sc.physicsStep(Time::kFixedStep); });
            accumulator_ -= Time::kFixedStep;
            ++steps;
        }
        // A slow frame must not spiral: what the step budget could not take is dropped.
        if (steps == kMaxPhysicsStepsPerFrame && accumulator_ > Time::kFixedStep) accumulator_ = 0;
        Time::restoreFrameDelta(frameDelta);
    }
    Input::sample(Time::unscaledDeltaTime());
    // An ad on screen takes the pointer before the scene's interface can see it; its reports reach
    // the scripts here, on the main thread, before the each-frame hooks.
    Ads::frame(Time::unscaledDeltaTime());
    // A full-screen ad takes the app's focus while it is up, as it does on phones: scripts hear the
    // focus go and come back, so the sound stops under the ad and returns after it.
    if (const bool covered = Ads::covering(); covered != adCovered_) {
        adCovered_ = covered;
        broadcastFocus(!covered);
    }
    if (s) UiEvents::process(*s);
    eachScene([](Scene& sc) { sc.runPendingStarts(); });
    eachScene([](Scene& sc) { sc.update(); });
    eachScene([](Scene& sc) { sc.resumeSequences(); });
    eachScene([](Scene& sc) { sc.updateTweens(Time::deltaTime(), Time::unscaledDeltaTime()); });
    if (draw_) draw_();
    eachScene([](Scene& sc) { sc.processDestroys(); });
    SaveStore::shared().handOffFrame();
    if (checkpointDue_) {
        checkpointDue_ = false;
        SaveStore::shared().checkpoint();
    }
    if (pendingLoad_ >= 0) {
        const int index = pendingLoad_;
        pendingLoad_ = -1;
        std::string error;
        if (!loadSceneNow(index, error)) Log::errorf("cannot load scene {}: {}", index, error);
    }
    if constexpr (SceneTreeCheck::kEveryFrame) {
        if (scene_) SceneTreeCheck::run(*scene_);
        if (kept_) SceneTreeCheck::run(*kept_);
    }
}

bool Engine::keepAcrossLoads(SceneObject& root) {
    Scene* from = root.scene();
    if (from && from == kept_.get()) return true;
    if (!from || root.transform().parent()) {
        Log::warnf("{} cannot outlive scene loads: only root objects of a scene can", root.path());
        return false;
    }
    if (!kept_) kept_ = std::make_unique<Scene>("kept across loads", -1);
    from->moveRootTo(root, *kept_);
    return true;
}

void Engine::appPause(bool paused) {
    if (scene_) scene_->broadcastAppPause(paused);
    if (kept_) kept_->broadcastAppPause(paused);
    if (paused) {
        SaveStore::shared().commitIfChanged();
        SaveStore::shared().checkpoint();
    }
}

void Engine::appFocus(bool focused) {
    broadcastFocus(focused);
    Ads::appFocus(focused);
}

void Engine::broadcastFocus(bool focused) {
    if (scene_) scene_->broadcastAppFocus(focused);
    if (kept_) kept_->broadcastAppFocus(focused);
}

void Engine::appQuit() {
    if (scene_) scene_->broadcastAppQuit();
    if (kept_) kept_->broadcastAppQuit();
    SaveStore::shared().commitIfChanged();
}

void Engine::shutdown() {
    if (scene_) scene_->unloadAll();
    scene_.reset();
    if (kept_) kept_->unloadAll();
    kept_.reset();
    SaveStore::shared().commitIfChanged();
    SaveStore::shared().checkpoint();
}

}  // namespace plat
