#pragma once
#include "platform/core/Color.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

#include <vector>

namespace platform {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// Particles emitted from a cone around the object's forward axis, simulated in world space with scaled time and
// drawn as camera-facing squares (the material's main texture, else a soft disc), alpha blended. A cycle lasts
// `duration` seconds: `burstCount` particles at its start, then `rateOverTime` a second while emission is
// enabled; a looping system starts the next cycle, another stops emitting and is done once its last particle
// has died. Play, Stop and Clear act on the particle systems below the object too unless told otherwise.
class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5;
        float startSpeed = 5;
        float startSize = 1;
        Color startColor = Color::White();
        float gravityModifier = 0;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;
        int burstCount = 0;
    };
    struct RendererModule {
        // Above 0, each particle is drawn stretched along its motion by this many seconds of its speed (rain).
        float lengthScale = 0;
    };
    struct ShapeModule {
        float angle = 25;  // degrees off the forward axis
        float radius = 1;  // of the disc particles start on
    };
    struct Particle {
        Vector3 position{0};
        Vector3 velocity{0};
        float age = 0;
        float lifetime = 1;
        float size = 1;
        Color color = Color::White();
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    RendererModule particleRenderer;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("duration", main.duration);
        v("loop", main.loop);
        v("playOnAwake", main.playOnAwake);
        v("startLifetime", main.startLifetime);
        v("startSpeed", main.startSpeed);
        v("startSize", main.startSize);
        v("startColor", main.startColor);
        v("gravityModifier", main.gravityModifier);
        v("maxParticles", main.maxParticles);
        v("emissionEnabled", emission.enabled);
        v("rateOverTime", emission.rateOverTime);
        v("burstCount", emission.burstCount);
        v("shapeAngle", shape.angle);
        v("shapeRadius", shape.radius);
        v("lengthScale", particleRenderer.lengthScale);
    }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    void Emit(int count);
    // Emitting, or with particles left (in the systems below too, when asked).
    bool IsAlive(bool withChildren = true) const;

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (main.loop || time_ < main.duration); }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation (the engine does it every frame with the scaled frame time).
    void Simulate(float dt);

    void OnEnable() override;
    void Update() override { Simulate(Time::deltaTime()); }
    Bounds bounds() const override;
    void Collect(RenderFrame& frame, const Camera& camera) override;

private:
    std::vector<ParticleSystem*> WithChildren(bool withChildren) const;
    void StartCycle();
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool cycleStarted_ = false;
    float time_ = 0;
    float pendingEmission_ = 0;
};

}  // namespace platform
