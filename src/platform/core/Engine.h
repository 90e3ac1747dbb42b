#pragma once
// The frame loop and the scene list. One frame: physics steps (fixed 0.02 s of game time), input
// sampling, the ad overlay and interface events, each-frame hooks, due timed sequences, tweens,
// drawing, deferred destroys, the save store commit, then a pending scene load.
//
// Objects kept across loads live in a second scene that no load replaces; every phase runs it
// right after the running scene's, and the renderer draws its interface on top.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Scene;
class SceneObject;

class Engine {
public:
    static Engine& instance();

    // Reads the build list; false with a message when it is missing or broken.
    bool init(std::string& error);
    // Loads a scene at once, replacing the running one; on failure the running scene stays.
    bool loadSceneNow(int index, std::string& error);
    // Reads and parses a scene's file on a thread of its own for the next loadSceneNow of it, and
    // hands `onSprites` (on that thread) the sprites its objects show at the start; does nothing
    // for an index outside the build list (loadSceneNow reports it).
    void prefetchScene(int index, std::function<void(std::vector<std::string>)> onSprites);
    // Scripts ask for a scene load; it happens at the end of the current frame. An index outside
    // the build list is refused with a log line (false), and the running scene goes on.
    static bool loadScene(int index);
    int activeSceneIndex() const;
    int sceneCount() const { return static_cast<int>(sceneFiles_.size()); }
    Scene* scene() const { return scene_.get(); }
    // Runs a scene built elsewhere (tests, benchmarks, tools) in place of the running one.
    void setScene(std::unique_ptr<Scene> scene);

    // Moves a root object, with its children, out of its scene so that no scene load ends it; it
    // lives until shutdown. Timed sequences and tweens it started before the move end with its old
    // scene. False (with a log line) for an object that is not a root.
    bool keepAcrossLoads(SceneObject& root);
    // The scene of the kept objects; null until something is kept.
    Scene* keptScene() const { return kept_.get(); }

    void frame(float realDelta);
    // Drawing is the program's business; the engine calls it at the right moment of the frame.
    void setDrawCallback(std::function<void()> draw) { draw_ = std::move(draw); }

    void appPause(bool paused);
    void appFocus(bool focused);
    void appQuit();
    void shutdown();

    // The target frame rate scripts may set; the program paces its frames by it.
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static int targetFrameRate() { return targetFrameRate_; }

    static constexpr int kMaxPhysicsStepsPerFrame = 5;

private:
    std::vector<std::string> sceneFiles_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Scene> kept_;
    std::function<void()> draw_;
    void broadcastFocus(bool focused);

    int pendingLoad_ = -1;
    bool checkpointDue_ = false;  // a scene was loaded: checkpoint the save after its first frame
    bool adCovered_ = false;
    double accumulator_ = 0;
    static inline int targetFrameRate_ = 60;
};

}  // namespace plat
