#pragma once
// A simple CPU particle system in world space: bursts and steady emission, colour and size over
// life, gravity; optionally it reports collisions of its particles with colliders.
#include <cstdint>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Script.h"

namespace plat {

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, rotation = 0, spin = 0, size = 0.2f;
};

class ParticleSystem : public Script {
public:
    AssetPath sprite;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    float startSize = 0.3f, endSize = 0.1f;
    float lifetime = 1;
    float speedMin = 2, speedMax = 5;
    float direction = 90;  // degrees
    float spread = 360;    // degrees around `direction`
    float gravity = 1;     // multiple of world gravity
    int burst = 30;        // particles emitted at once on play
    float rate = 0;        // particles per second while playing
    float duration = 1;
    bool loop = false;
    bool playOnAwake = false;
    int maxParticles = 500;
    int sortingOrder = 50;
    bool sendCollisions = false;
    bool realTime = false;  // keeps moving while the game is paused

    void play();
    void stop();  // stops emitting and clears what is alive
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void awake() override;
    void update() override;

private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
};

}  // namespace plat
