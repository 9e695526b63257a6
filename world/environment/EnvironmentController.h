#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/combat/IRespawnLook.h"

#include <optional>

class EnvironmentConfig;
namespace platform {
class Material;
}

// The scene's one current look. Applies its default look when it wakes and later ones on request (a teleport
// target, a respawn point, a narrative stage); fades the fog toward new values, one fade at a time. The static
// operations act on the registered instance and do nothing without one.
class EnvironmentController : public platform::Component, public IRespawnLook {
public:
    EnvironmentConfig* defaultEnvironmentConfig = nullptr;

    template <class V>
    void Fields(V& v) {
        v("defaultEnvironmentConfig", defaultEnvironmentConfig);
    }

    static EnvironmentController* Instance();
    static void ChangeEnvironment(EnvironmentConfig* environmentConfig);
    // The default look; without one, the scene's own look.
    static void SetDefaultEnvironment();
    static void ChangeFog(const platform::Color& fogColor, float fogStartDistance, float fogEndDistance,
                          float lerpTime);
    static void ResetFog(float lerpTime);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // A missing look, or the current one, is ignored.
    void ChangeEnvironmentImpl(EnvironmentConfig* config);
    void ChangeFogImpl(const platform::Color& fogColor, float fogStartDistance, float fogEndDistance, float lerpTime);
    void ResetFogImpl(float lerpTime);
    void ChangeLook(EnvironmentConfig* look) override { ChangeEnvironmentImpl(look); }
    void RestoreDefaultLook() override;
    EnvironmentConfig* CurrentEnvironmentConfig() const { return currentEnvironmentConfig; }
    bool IsFogFading() const { return fade.has_value(); }

    platform::Event<EnvironmentConfig*> OnChange;

private:
    // This run's instance.
    static platform::Ref<EnvironmentController>& CurrentSlot();

    void RestoreSceneLook();
    void StopFade() { fade.reset(); }

    // A fog fade from the values it started at toward its targets, advanced with the scaled frame time.
    struct FogFade {
        platform::Color fromColor, toColor;
        float fromStart = 0, toStart = 0, fromEnd = 0, toEnd = 0;
        float lerpTime = 0, elapsed = 0;
    };

    EnvironmentConfig* currentEnvironmentConfig = nullptr;
    platform::Color fogStartColor;
    float fogStartDistance = 0;
    float fogEndDistance = 0;
    platform::Material* sceneSkybox = nullptr;
    platform::Color sceneSunColor;
    std::optional<FogFade> fade;
};
