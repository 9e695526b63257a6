/*
 * Swaps the weather effect under this object's transform whenever the scene's look changes. Start
 * subscribes to EnvironmentController and then applies the look already in force, so an earlier
 * change is not missed. SetWeatherFx does the swap: it retires the old effect to the pool, then
 * pops the new one and turns its emission on.
 */
#include "world/environment/CameraWeatherFxController.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/ParticleSystem.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"

BLOCKYARD_REGISTER(CameraWeatherFxController);

void CameraWeatherFxController::Start() {
    EnvironmentController* environment = EnvironmentController::Instance();
    if (!environment) return;
    // The handler captures this, so the subscription is held in a member and reset in OnDestroy. A
    // null look, sent when the scene's own look returns, removes the effect.
    changeSubscription = environment->OnChange.Subscribe(
        [this](EnvironmentConfig* config) { SetWeatherFx(config ? config->WeatherFxPrefab : nullptr); });
    if (EnvironmentConfig* current = environment->CurrentEnvironmentConfig()) SetWeatherFx(current->WeatherFxPrefab);
}

void CameraWeatherFxController::OnDestroy() {
    changeSubscription.Reset();
}

void CameraWeatherFxController::SetWeatherFx(platform::Template* fxPrefab) {
    // Two looks that share a prefab keep the running effect without a restart.
    if (fxPrefab == currentPrefab) return;
    currentPrefab = fxPrefab;
    if (platform::GameObject* old = currentParticle.Get()) {
        SetEmission(old, false);
        // Detached before it is handed to the pool helper, so that the fading effect no longer
        // hangs on this transform.
        old->transform()->SetParent(nullptr, true);
        ObjectsPoolHelper::AutoPushToPoolParticle(old);
    }
    // Cleared before the early returns below, so CurrentParticle does not give out the retired
    // effect when no new one follows.
    currentParticle = nullptr;
    if (!fxPrefab) return;
    platform::GameObject* fx =
        ObjectsPool::Pop(fxPrefab, transform(), platform::Vector3(0), platform::IdentityRotation());
    if (!fx) return;
    currentParticle = fx;
    SetEmission(fx, true);
}

void CameraWeatherFxController::SetEmission(platform::GameObject* particle, bool value) {
    if (!particle) return;
    // A stopped system lets its particles live out, so the effect can die and go back to its pool.
    for (auto* system : particle->GetComponentsInChildren<platform::ParticleSystem>(true)) {
        // Set before Play, so the system starts with emission already on.
        system->emission.enabled = value;
        if (value)
            system->Play(false);
        else
            system->Stop(false, platform::ParticleSystemStopBehavior::StopEmitting);
    }
}
