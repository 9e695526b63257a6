#pragma once
#include "platform/core/Color.h"
#include "platform/core/Resources.h"

namespace platform {
class AudioClip;
class Material;
class Template;
}  // namespace platform

// One look of a level: skybox, sun colour, fog, an ambient loop and a weather effect that follows the camera.
class EnvironmentConfig : public platform::DataAsset {
public:
    platform::Material* SkyBoxMaterial = nullptr;
    platform::AudioClip* AmbientAudioClip = nullptr;
    platform::Color LightColor = platform::Color::White();
    platform::Template* WeatherFxPrefab = nullptr;
    bool UseDefaultFog = true;
    float FogLerpTime = 0;
    platform::Color FogColor{0.5f, 0.5f, 0.5f, 1};
    float FogStartDistance = 0;
    float FogEndDistance = 300;

    template <class V>
    void Fields(V& v) {
        v("SkyBoxMaterial", SkyBoxMaterial);
        v("AmbientAudioClip", AmbientAudioClip);
        v("LightColor", LightColor);
        v("WeatherFxPrefab", WeatherFxPrefab);
        v("UseDefaultFog", UseDefaultFog);
        v("FogLerpTime", FogLerpTime);
        v("FogColor", FogColor);
        v("FogStartDistance", FogStartDistance);
        v("FogEndDistance", FogEndDistance);
    }
};
