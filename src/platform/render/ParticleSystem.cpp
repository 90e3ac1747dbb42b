#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace plat {

void ParticleSystem::awake() {
    // Reserved once, and emission never passes the cap, so steady play does not allocate.
    particles_.reserve(static_cast<size_t>(std::max(0, maxParticles)));
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    emit(burst);
}

void ParticleSystem::stop() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::emit(int count) {
    const int room = std::max(0, maxParticles) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const Vec2 origin = transform().position().xy();
    for (int i = 0; i < count; ++i) {
        Particle p;
        const float angle = direction + Random::effects().range(-spread * 0.5f, spread * 0.5f);
        const float speed = Random::effects().range(speedMin, speedMax);
        p.position = origin;
        p.velocity = Vec2(speed, 0).rotated(angle);
        p.lifetime = lifetime;
        p.size = startSize;
        particles_.push_back(p);
    }
}

int ParticleSystem::getCollisionEvents(const SceneObject& other, std::vector<ParticleCollisionEvent>& out) const {
    out.clear();
    for (const Hit& h : hits_)
        if (h.object.get() == &other) out.push_back(h.event);
    return static_cast<int>(out.size());
}

// Each particle's step this frame is a segment from where it was to where it is; the first
// collider the segment meets stops it there. One that is already inside a collider stops where
// it is, facing back along its flight.
void ParticleSystem::collide() {
    hits_.clear();
    SceneObject* self = gameObject();
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        const Vec2 from = before_[i], step = p.position - from;
        const float len = step.length();
        RaycastHit ray;
        if (len > 1e-6f) ray = scene()->physics().raycast(from, step / len, len);
        Collider* hit = ray.collider;
        ParticleCollisionEvent e{p.position, {0, 1}, p.velocity};
        if (hit && hit->gameObject() != self) {
            e.intersection = ray.point;
            e.normal = ray.normal;
        } else {
            hit = scene()->physics().overlapPoint(p.position);
            const float speed = p.velocity.length();
            if (speed > 1e-6f) e.normal = p.velocity * (-1.0f / speed);
        }
        // The emitter's own collider would swallow every particle at birth.
        if (!hit || !hit->gameObject() || hit->gameObject() == self) {
            ++i;
            continue;
        }
        hits_.push_back({Ref<SceneObject>(hit->gameObject()), e});
        p = particles_.back();
        particles_.pop_back();
        // The start points follow the same swap so the indices keep matching.
        before_[i] = before_.back();
        before_.pop_back();
    }
}

// One "on particle collision" per object hit, in the order first hit. Refs, not pointers: a
// listener may destroy what was hit, or stop or restart this system.
void ParticleSystem::deliverHits() {
    hitObjects_.clear();
    for (const Hit& h : hits_)
        if (std::none_of(hitObjects_.begin(), hitObjects_.end(), [&](const Ref<SceneObject>& o) { return o == h.object; }))
            hitObjects_.push_back(h.object);
    SceneObject* self = gameObject();
    for (size_t k = 0; k < hitObjects_.size(); ++k) {
        SceneObject* other = hitObjects_[k].get();
        if (!other) continue;
        for (size_t c = 0; c < self->scripts().size(); ++c) {
            Script* s = self->scripts()[c];
            if (s && s->isActiveAndEnabled()) s->onParticleCollision(*other);
        }
    }
}

void ParticleSystem::update() {
    const float dt = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!(dt > 0)) return;

    const Vec2 g = scene()->physics().gravity() * gravity;
    before_.clear();
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (!(p.age < p.lifetime)) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += g * dt;
        before_.push_back(p.position);
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.size = startSize + (endSize - startSize) * (p.age / p.lifetime);
        ++i;
    }

    if (sendCollisions && scene()) {
        collide();
        deliverHits();
    }

    if (!playing_) return;
    elapsed_ += dt;
    if (rate > 0) {
        emitDebt_ += rate * dt;
        const float whole = std::floor(emitDebt_);
        emitDebt_ -= whole;
        emit(static_cast<int>(std::min(whole, static_cast<float>(std::max(0, maxParticles)))));
    }
    if (elapsed_ >= duration) {
        if (loop && duration > 0) {
            elapsed_ = std::fmod(elapsed_, duration);
            emit(burst);  // each cycle starts with its burst, as the first one did
        } else {
            playing_ = false;
        }
    }
}

}  // namespace plat
