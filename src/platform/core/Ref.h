#pragma once
// Weak handles. Scripts keep references to objects, components and other scripts as `Ref`s; a Ref
// reads as empty once its target has been destroyed, so a timed sequence that wakes late, or a
// static `instance` left from the previous scene, finds its target gone instead of freed memory.
#include <cstdint>
#include <memory>

namespace plat {

// One flag per tracked object for as long as the object or a Ref to it exists. A spawned object
// that goes back to its pool and comes out again keeps its flag and starts a new life: Refs taken
// to an earlier life compare their life number and read empty, as they would for a freed object.
struct LifeFlag {
    uint32_t life = 0;
    bool alive = true;
};

// Base of everything a Ref can point at. The flag outlives the object for as long as Refs hold it.
class Tracked {
public:
    Tracked() : life_(std::make_shared<LifeFlag>()) {}
    Tracked(const Tracked&) : life_(std::make_shared<LifeFlag>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { life_->alive = false; }
    const std::shared_ptr<LifeFlag>& lifeFlag() const { return life_; }
    bool isAlive() const { return life_->alive; }
    // Called when the object is scheduled for destruction: Refs go empty at once.
    void markDead() { life_->alive = false; }
    // A pooled object taken out again: alive, and unknown to every Ref of its earlier lives.
    void beginNewLife() {
        ++life_->life;
        life_->alive = true;
    }

private:
    std::shared_ptr<LifeFlag> life_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), life_(target ? target->lifeFlag() : nullptr), lifeNumber_(life_ ? life_->life : 0) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_ && life_->alive && life_->life == lifeNumber_ ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() {
        target_ = nullptr;
        life_.reset();
        lifeNumber_ = 0;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<LifeFlag> life_;
    uint32_t lifeNumber_ = 0;
};

}  // namespace plat
