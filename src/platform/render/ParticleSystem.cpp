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

void ParticleSystem::update() {
    const float dt = realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!(dt > 0)) return;

    const Vec2 g = PhysicsWorld::gravity() * gravity;
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (!(p.age < p.lifetime)) {
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        p.size = startSize + (endSize - startSize) * (p.age / p.lifetime);
        ++i;
    }

    if (sendCollisions && scene()) {
        SceneObject* self = gameObject();
        // Indices, not iterators: a listener may stop or restart this system, or add components.
        for (size_t i = 0; i < particles_.size();) {
            Collider* hit = scene()->physics().overlapPoint(particles_[i].position);
            // The emitter's own collider would swallow every particle at birth.
            if (!hit || !hit->gameObject() || hit->gameObject() == self) {
                ++i;
                continue;
            }
            particles_[i] = particles_.back();
            particles_.pop_back();
            SceneObject& other = *hit->gameObject();
            const auto& comps = self->components();
            for (size_t c = 0; c < comps.size(); ++c)
                if (auto* s = dynamic_cast<Script*>(comps[c].get()); s && s->isActiveAndEnabled())
                    s->onParticleCollision(other);
        }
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
