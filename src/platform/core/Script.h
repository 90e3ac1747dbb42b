#pragma once
// Base of the game's scripts. The engine calls the hooks at the moments of an object's life; a
// script overrides the ones it needs.
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace plat {

class Collider;

class Script : public Component {
public:
    ~Script() override;

    virtual void awake() {}        // when created
    virtual void onEnable() {}     // when enabled
    virtual void onDisable() {}    // when disabled
    virtual void start() {}        // at start
    virtual void update() {}       // each frame
    virtual void fixedUpdate() {}  // each physics step
    virtual void onCollisionEnter(const Collision& /*c*/) {}
    virtual void onCollisionStay(const Collision& /*c*/) {}
    virtual void onCollisionExit(const Collision& /*c*/) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onPointerDown() {}  // on press (pointer down on this object's collider)
    virtual void onPointerUp() {}    // on release
    virtual void onParticleCollision(SceneObject& /*other*/) {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppFocus(bool /*focused*/) {}
    virtual void onAppQuit() {}
    virtual void onDestroy() {}

    SequenceHandle startSequence(Sequence sequence);
    void stopSequence(SequenceHandle& handle);
    void stopAllSequences();
    bool isSequenceRunning(SequenceHandle handle) const;

    bool started() const { return started_; }

protected:
    void onEnabledChanged(bool on) override;
    void onActivationChanged(bool active) override;

private:
    friend class Scene;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace plat
