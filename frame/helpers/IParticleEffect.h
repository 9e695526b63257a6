#pragma once

// What the pool's particle watch needs to know of a playing effect.
class IParticleEffect {
public:
    virtual ~IParticleEffect() = default;
    // Seconds of one cycle.
    virtual float duration() const = 0;
    virtual bool loop() const = 0;
    // Whether the effect, with its child effects, is still emitting or has live particles.
    virtual bool IsAlive(bool withChildren) const = 0;
    virtual int particleCount() const = 0;
};
