#pragma once
// A simple CPU particle system in world space: bursts and steady emission, colour and size over
// life, gravity; optionally it reports collisions of its particles with colliders.
#include <cstdint>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/Ref.h"
#include "platform/core/Script.h"

namespace plat {

struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, rotation = 0, spin = 0, size = 0.2f;
};

// Where a particle met a collider: the point on the surface, the surface normal there, and the
// particle's velocity just before.
struct ParticleCollisionEvent {
    Vec2 intersection;
    Vec2 normal;
    Vec2 velocity;
};

class ParticleSystem : public Script {
public:
    ParticleSystem() { setDrawKind(DrawKind::Particles); }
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
    // The collisions of this frame's particles with `other` (filled into `out`, cleared first);
    // read them from the "on particle collision" hook. Returns their number.
    int getCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const;

    void awake() override;
    void update() override;

private:
    struct Hit {
        Ref<SceneObject> object;
        ParticleCollisionEvent event;
    };
    void emit(int count);
    void collide();
    void deliverHits();
    std::vector<Hit> hits_;
    std::vector<Vec2> before_;
    std::vector<Ref<SceneObject>> hitObjects_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0, emitDebt_ = 0;
};

}  // namespace plat
