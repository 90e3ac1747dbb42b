#pragma once
// Base of the game's scripts. The engine calls the hooks at the moments of an object's life; a
// script overrides the ones it needs.
#include "platform/physics/Collision.h"
#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

#include <cstdint>
#include <type_traits>

namespace plat {

class Collider;

class Script : public Component {
public:
    Script();
    // A pooled script reset from its template's pattern. It is of the same class as before, on the
    // same object: what listens for stays is unchanged, and the copy's colliders forget it anyway.
    Script& operator=(const Script& other);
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

    // The hooks that run for every touching pair of every physics step. The physics bridge asks
    // whether a script has them before it walks anything, so a pile of touching colliders costs
    // little where no script listens.
    enum StayHook : uint8_t { kTriggerStay = 1, kCollisionStay = 2 };
    uint8_t stayHooks() const { return stayHooks_; }
    // The stay hooks class `T` overrides, itself or through a base, read from its type.
    template <typename T>
    static constexpr uint8_t stayHooksOf() {
        const bool trigger = !std::is_same_v<decltype(&T::onTriggerStay), void (Script::*)(Collider&)>;
        const bool collision = !std::is_same_v<decltype(&T::onCollisionStay), void (Script::*)(const Collision&)>;
        return static_cast<uint8_t>((trigger ? kTriggerStay : 0) | (collision ? kCollisionStay : 0));
    }
    // Set when the script is made from its type's table, before it joins an object (the physics
    // bridge reads it then); a script made some other way keeps hearing every stay.
    void listenForStays(uint8_t hooks) { stayHooks_ = hooks; }

    // Likewise for the hooks of every frame and every physics step: the scene skips, before it
    // asks whether a script is switched on, the scripts whose class has no such hook.
    enum FrameHook : uint8_t { kUpdate = 1, kFixedUpdate = 2 };
    uint8_t frameHooks() const { return frameHooks_; }
    template <typename T>
    static constexpr uint8_t frameHooksOf() {
        const bool update = !std::is_same_v<decltype(&T::update), void (Script::*)()>;
        const bool fixedUpdate = !std::is_same_v<decltype(&T::fixedUpdate), void (Script::*)()>;
        return static_cast<uint8_t>((update ? kUpdate : 0) | (fixedUpdate ? kFixedUpdate : 0));
    }
    void listenForFrames(uint8_t hooks) { frameHooks_ = hooks; }

protected:
    void onEnabledChanged(bool on) override;
    void onActivationChanged(bool active) override;

private:
    friend class Scene;
    bool awoken_ = false;
    bool started_ = false;
    uint8_t stayHooks_ = kTriggerStay | kCollisionStay;
    uint8_t frameHooks_ = kUpdate | kFixedUpdate;
};

}  // namespace plat
