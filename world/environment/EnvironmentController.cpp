/*
 * Applies a look to the scene's render settings and sun, then passes it on to the ambient sound
 * and the OnChange subscribers. The static calls find the instance through a run-wide slot and
 * forward to its Impl methods. Awake saves the scene's own sky, sun and fog before any look
 * touches them, and those saved values serve both ResetFog and the return to the scene's look. Fog
 * changes either take effect at once or leave a FogFade that Update advances, and a new fog change
 * drops the one in progress.
 */
#include "world/environment/EnvironmentController.h"

#include "frame/helpers/ActionExtensions.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "world/environment/AmbientController.h"
#include "world/environment/EnvironmentConfig.h"

#include <algorithm>
#include <limits>

BLOCKYARD_REGISTER(EnvironmentController);

platform::Ref<EnvironmentController>& EnvironmentController::CurrentSlot() {
    return platform::RunState::Get<platform::Ref<EnvironmentController>>();
}

EnvironmentController* EnvironmentController::Instance() {
    return CurrentSlot().Get();
}

using platform::Color;
using platform::RenderSettings;

namespace {
void SetFog(const Color& color, float start, float end) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fogColor = color;
    settings.fogStartDistance = start;
    settings.fogEndDistance = end;
}
}  // namespace

void EnvironmentController::ChangeEnvironment(EnvironmentConfig* environmentConfig) {
    if (auto* self = Instance()) self->ChangeEnvironmentImpl(environmentConfig);
}

void EnvironmentController::SetDefaultEnvironment() {
    if (EnvironmentController* self = Instance()) self->RestoreDefaultLook();
}

// Does not go through the static slot, so a call by way of IRespawnLook acts on this very object.
void EnvironmentController::RestoreDefaultLook() {
    if (defaultEnvironmentConfig)
        ChangeEnvironmentImpl(defaultEnvironmentConfig);
    else
        RestoreSceneLook();
}

void EnvironmentController::ChangeFog(const Color& fogColor, float start, float end, float lerpTime) {
    if (auto* self = Instance()) self->ChangeFogImpl(fogColor, start, end, lerpTime);
}

void EnvironmentController::ResetFog(float lerpTime) {
    if (auto* self = Instance()) self->ResetFogImpl(lerpTime);
}

void EnvironmentController::Awake() {
    CurrentSlot() = this;
    InGameContext::Enter<IRespawnLook>(this);
    // The scene's values must be saved before ChangeEnvironmentImpl below, or the default look's
    // values would be taken for the scene's own.
    const RenderSettings& settings = RenderSettings::Current();
    fogStartColor = settings.fogColor;
    fogStartDistance = settings.fogStartDistance;
    fogEndDistance = settings.fogEndDistance;
    sceneSkybox = settings.skybox;
    platform::Light* sun = platform::Light::Sun();
    sceneSunColor = sun ? sun->color : Color::White();
    // A null default is ignored there, which leaves the scene's look standing and the current look
    // null.
    ChangeEnvironmentImpl(defaultEnvironmentConfig);
}

// Without a default look the scene's own one is the default: its sky, sun, fog, no ambient loop and no weather.
void EnvironmentController::RestoreSceneLook() {
    // A null current look means that no look is applied. Fog changed on its own through ChangeFog
    // is then left as it is.
    if (!currentEnvironmentConfig) return;
    currentEnvironmentConfig = nullptr;
    RenderSettings::Current().skybox = sceneSkybox;
    if (platform::Light* sun = platform::Light::Sun()) sun->color = sceneSunColor;
    // A fade left running would overwrite the restored fog on the next Update.
    StopFade();
    SetFog(fogStartColor, fogStartDistance, fogEndDistance);
    AmbientController::ChangeAmbient(nullptr);
    // Subscribers receive null here and have to accept it.
    ActionExtensions::SafeInvoke(OnChange, nullptr);
}

void EnvironmentController::OnDestroy() {
    InGameContext::Leave<IRespawnLook>(this);
    if (CurrentSlot().Get() == this) CurrentSlot() = nullptr;
}

void EnvironmentController::ChangeEnvironmentImpl(EnvironmentConfig* config) {
    // Asking again for the current look has no effect: its fog fade and ambient loop do not start
    // over.
    if (!config || config == currentEnvironmentConfig) return;
    // Stored before the notifications below, so a subscriber that asks for the current look gets
    // the new one.
    currentEnvironmentConfig = config;
    RenderSettings& settings = RenderSettings::Current();
    // A look without a skybox keeps the sky already in place, which may come from the look before
    // it.
    if (config->SkyBoxMaterial) settings.skybox = config->SkyBoxMaterial;
    if (platform::Light* sun = platform::Light::Sun()) sun->color = config->LightColor;
    if (config->UseDefaultFog) {
        StopFade();
        SetFog(fogStartColor, fogStartDistance, fogEndDistance);
    } else {
        ChangeFogImpl(config->FogColor, config->FogStartDistance, config->FogEndDistance, config->FogLerpTime);
    }
    AmbientController::ChangeAmbient(config);
    ActionExtensions::SafeInvoke(OnChange, config);
}

void EnvironmentController::ChangeFogImpl(const Color& color, float start, float end, float lerpTime) {
    StopFade();
    // Zero, negative and NaN times all fail this comparison, so the fog is set at once and Update
    // does not divide by such a time.
    if (!(lerpTime > std::numeric_limits<float>::min())) {
        SetFog(color, start, end);
        return;
    }
    const RenderSettings& settings = RenderSettings::Current();
    // The fade starts from the fog as it is now, so one that interrupts another goes on from the
    // values reached, without a jump.
    fade =
        FogFade{settings.fogColor, color, settings.fogStartDistance, start, settings.fogEndDistance, end, lerpTime, 0};
}

void EnvironmentController::ResetFogImpl(float lerpTime) {
    ChangeFogImpl(fogStartColor, fogStartDistance, fogEndDistance, lerpTime);
}

void EnvironmentController::Update() {
    if (!fade) return;
    // A reference into the optional, not to be used after the reset below.
    FogFade& f = *fade;
    f.elapsed += platform::Time::deltaTime();
    if (f.elapsed >= f.lerpTime) {
        // The last step sets the exact targets, so a long frame cannot overshoot them.
        SetFog(f.toColor, f.toStart, f.toEnd);
        fade.reset();
        return;
    }
    // With lerpTime 2 and elapsed 0.5, t is 0.25, so an end distance going from 300 to 100 stands
    // at 250.
    const float t = std::clamp(f.elapsed / f.lerpTime, 0.0f, 1.0f);
    SetFog(Color::Lerp(f.fromColor, f.toColor, t), f.fromStart + (f.toStart - f.fromStart) * t,
           f.fromEnd + (f.toEnd - f.fromEnd) * t);
}
