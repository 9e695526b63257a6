/*
 * Emits, moves and draws particles on the CPU. Play only marks a system as started; Simulate then
 * ages and moves the particles, fires the burst that opens a cycle and turns the rate into whole
 * particles, with both kinds going through Emit. Stopping ends emission while living particles go
 * on until their lifetime is up, unless they are cleared. Collect turns the survivors into quads
 * of a single dynamic draw.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(ParticleSystem);

namespace {
constexpr float kGravity = -9.81f;
}

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) const {
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    std::vector<ParticleSystem*> all = gameObject()->GetComponentsInChildren<ParticleSystem>(true);
    // This system takes part even when the search does not list it.
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.insert(all.begin(), const_cast<ParticleSystem*>(this));
    return all;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Taken out of a pool or switched on again: start over.
    if (main.playOnAwake) {
        // Play skips a system that is already playing, so it has to be stopped first for the cycle
        // to start again. Both calls leave out the children.
        Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
        Play(false);
    }
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        if (ps->playing_) continue;
        ps->playing_ = true;
        ps->time_ = 0;
        // The burst is not fired here but by the next Simulate, which finds this flag down.
        ps->cycleStarted_ = false;
        ps->pendingEmission_ = 0;
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : WithChildren(withChildren)) {
        ps->playing_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : WithChildren(withChildren))
        ps->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* ps : WithChildren(withChildren))
        if (ps->isEmitting() || !ps->particles_.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    // The quality budget scales the request, but a positive count yields at least one: at a budget
    // of 0.25, 10 becomes 3 and 1 stays 1.
    if (count > 0) count = std::max(1, static_cast<int>(std::lround(count * QualitySettings::particleBudget())));
    const Transform& t = *transform();
    Quaternion rotation = t.rotation();
    Vector3 origin = t.position();
    float maxAngle = glm::radians(std::clamp(shape.angle, 0.0f, 180.0f));
    for (int i = 0; i < count && particleCount() < main.maxParticles; ++i) {
        float around = Random::Range(0.0f, glm::two_pi<float>());
        // The square root spreads starting points evenly over the disc, since area grows with the
        // square of the radius; without it they would crowd the centre. The angle off the axis is
        // weighted the same way.
        float off = maxAngle * std::sqrt(Random::Value());
        float r = shape.radius * std::sqrt(Random::Value());
        Vector3 dir(std::sin(off) * std::cos(around), std::sin(off) * std::sin(around), std::cos(off));
        // Position and direction share the angle around the axis, so particles fly outward from
        // where they start on the disc.
        Vector3 start(r * std::cos(around), r * std::sin(around), 0);
        Particle p;
        p.position = origin + rotation * start;
        p.velocity = rotation * dir * main.startSpeed;
        // Kept above zero so that age divided by lifetime stays defined.
        p.lifetime = std::max(main.startLifetime, 1e-4f);
        p.size = main.startSize;
        p.color = main.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::StartCycle() {
    cycleStarted_ = true;
    if (emission.enabled && emission.burstCount > 0) Emit(emission.burstCount);
}

void ParticleSystem::Simulate(float dt) {
    dt = std::max(dt, 0.0f);
    // Ageing and moving come before emission, so particles born in this step stay at their
    // starting point until the next one.
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    float fall = kGravity * main.gravityModifier * dt;
    for (Particle& p : particles_) {
        // Velocity changes before position, so the new speed already counts in this step.
        p.velocity.y += fall;
        p.position += p.velocity * dt;
    }
    if (!playing_) return;
    if (!cycleStarted_) StartCycle();
    float before = time_;
    time_ += dt;
    bool looping = main.loop && main.duration > 0;
    // A system that does not loop emits only for the part of the step inside its duration: with
    // duration 5, time 4.9 and a step of 0.3, that is 0.1 seconds.
    float emitting = looping ? dt : std::max(0.0f, std::min(time_, main.duration) - before);
    if (emission.enabled && emission.rateOverTime > 0 && emitting > 0) {
        // The fraction is carried over, or low rates would never emit: 10 a second at steps of
        // 0.016 adds 0.16 each time, so the seventh step reaches 1.12, emits one and keeps 0.12.
        pendingEmission_ += emission.rateOverTime * emitting;
        int n = static_cast<int>(pendingEmission_);
        pendingEmission_ -= static_cast<float>(n);
        Emit(n);
    }
    if (looping) {
        // A long step can cross several cycles, each with its own burst: duration 2 and time 6.4
        // start three and leave 0.4. A duration of zero would never end this loop, which is why
        // looping requires more.
        while (time_ >= main.duration) {
            time_ -= main.duration;
            StartCycle();
        }
    } else if (time_ >= main.duration) {
        time_ = main.duration;
        // Playing lasts beyond the duration until the last particle has died.
        if (particles_.empty()) playing_ = false;
    }
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Renderer::bounds();
    std::vector<Vector3> points;
    points.reserve(particles_.size());
    float biggest = 0;
    for (const Particle& p : particles_) {
        points.push_back(p.position);
        biggest = std::max(biggest, p.size);
    }
    return BoundsOf(points, biggest * 0.5f);
}

void ParticleSystem::Collect(RenderFrame& frame, const Camera& camera) {
    if (particles_.empty()) return;
    const Material* m = MaterialAt(0);
    const Texture* texture = m->mainTexture;
    if (!texture) texture = SpriteTextures::Shape("circle");
    const Transform& eye = *camera.transform();
    Vector3 right = eye.right(), up = eye.up();
    // The whole system sorts by the distance to its own position, not particle by particle.
    frame.BeginDynamic(texture, true, glm::distance(eye.position(), transform()->position()));
    const float stretch = particleRenderer.lengthScale;
    for (const Particle& p : particles_) {
        Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
        const float speed = glm::length(p.velocity);
        if (stretch > 0 && speed > 0) {
            // a streak along the motion, as wide as the particle, facing the camera as far as it can
            const Vector3 along = p.velocity / speed;
            Vector3 across = glm::cross(along, eye.forward());
            // Motion straight along the view has no sideways direction, and normalising a
            // near-zero vector would fail, so the camera's right is used.
            if (glm::length(across) < 1e-4f) across = right;
            // Half the streak's length: size 0.1, speed 10 and stretch 0.05 give 0.1 + 0.5 = 0.6
            // from end to end.
            u = along * (0.5f * (p.size + speed * stretch));
            r = glm::normalize(across) * (p.size * 0.5f);
        }
        frame.AddQuad(p.position - r - u, p.position + r - u, p.position + r + u, p.position - r + u, {0, 0, 1, 1},
                      Tint(p.color, m->color));
    }
    frame.EndDynamic();
}

}  // namespace platform
