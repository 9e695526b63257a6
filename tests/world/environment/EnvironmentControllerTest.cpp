#include <gtest/gtest.h>

#include "app/ParticleEffects.h"
#include "frame/pool/ObjectsPool.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/Resources.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "world/environment/AmbientController.h"
#include "world/environment/CameraWeatherFxController.h"
#include "world/environment/EnvironmentConfig.h"
#include "world/environment/EnvironmentController.h"
#include "world/environment/VirtualCameraFogSync.h"

#include <memory>

namespace {

using platform::Color;
using platform::GameObject;
using platform::RenderSettings;

bool Near(const Color& a, const Color& b, float eps = 0.02f) {
    return std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps;
}

class EnvironmentControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RenderSettings& scene = RenderSettings::Current();
        scene.fogColor = Color(0.5f, 0.5f, 0.5f, 1);
        scene.fogStartDistance = 0;
        scene.fogEndDistance = 100;
        sun = GameObject::Create("Sun")->AddComponent<platform::Light>();
        for (EnvironmentConfig* look : {&rainy, &snowy}) {
            look->UseDefaultFog = false;
            look->FogLerpTime = 1;
            look->FogStartDistance = 10;
            look->FogEndDistance = 40;
            look->LightColor = Color(0, 1, 0, 1);
        }
        rainy.FogColor = Color(1, 0, 0, 1);
        rainy.SkyBoxMaterial = &sky;
        snowy.FogColor = Color(0, 0, 1, 1);
        plain.UseDefaultFog = true;
        plain.LightColor = Color(1, 1, 1, 1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(0.02);
    }
    // A controller made with its default look, its changes counted from its start.
    EnvironmentController* MakeController(EnvironmentConfig* defaultLook) {
        auto* go = GameObject::Create("Environment");
        go->SetActive(false);
        auto* controller = go->AddComponent<EnvironmentController>();
        controller->defaultEnvironmentConfig = defaultLook;
        changes = controller->OnChange.Subscribe([this](EnvironmentConfig*) { ++changed; });
        go->SetActive(true);
        return controller;
    }
    static const RenderSettings& Scene() { return RenderSettings::Current(); }

    platform::Engine engine;
    platform::Light* sun = nullptr;
    platform::Material sky;
    EnvironmentConfig rainy, snowy, plain;
    platform::Subscription changes;
    int changed = 0;
};

// The default look at start: sky and sun at once, the fog fading linearly over its time and exact at its end; the
// current look again changes nothing.
TEST_F(EnvironmentControllerTest, DefaultLookAppliesAndFogFadesOverItsTime) {
    EnvironmentController* controller = MakeController(&rainy);
    EXPECT_EQ(controller->CurrentEnvironmentConfig(), &rainy);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Scene().skybox, &sky);
    EXPECT_TRUE(Near(sun->color, Color(0, 1, 0, 1)));
    EXPECT_TRUE(controller->IsFogFading());
    Frames(25);  // half of its second
    EXPECT_TRUE(Near(Scene().fogColor, Color(0.75f, 0.25f, 0.25f, 1))) << Scene().fogColor.r;
    EXPECT_NEAR(Scene().fogStartDistance, 5, 0.3f);
    EXPECT_NEAR(Scene().fogEndDistance, 70, 1.5f);
    Frames(30);
    EXPECT_FALSE(controller->IsFogFading());
    EXPECT_EQ(Scene().fogColor.r, 1);
    EXPECT_EQ(Scene().fogStartDistance, 10);
    EXPECT_EQ(Scene().fogEndDistance, 40);

    EnvironmentController::ChangeEnvironment(&rainy);
    EXPECT_EQ(changed, 1) << "the current look again raises nothing";
    EXPECT_FALSE(controller->IsFogFading());
}

// A new fade starts where the running one is; a look with the scene's own fog stops it at once; a fog change with
// no time takes effect in the same frame; without a default look the default is the scene's own.
TEST_F(EnvironmentControllerTest, FogChangesInterruptAndResetToTheScenesOwn) {
    EnvironmentController* controller = MakeController(nullptr);
    EXPECT_EQ(changed, 0);
    EnvironmentController::ChangeEnvironment(&rainy);
    Frames(25);
    const Color midway = Scene().fogColor;
    EnvironmentController::ChangeEnvironment(&snowy);
    Frames(1);
    EXPECT_TRUE(Near(Scene().fogColor, midway, 0.05f)) << "fades on from where it was";
    EnvironmentController::ChangeEnvironment(&plain);
    EXPECT_FALSE(controller->IsFogFading());
    EXPECT_TRUE(Near(Scene().fogColor, Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(Scene().fogEndDistance, 100);
    EXPECT_EQ(Scene().skybox, &sky) << "a look without a skybox keeps the current one";

    EnvironmentController::ChangeFog(Color(0, 0, 0, 1), 1, 2, 0);
    EXPECT_EQ(Scene().fogColor.r, 0);
    EXPECT_EQ(Scene().fogEndDistance, 2);

    EnvironmentController::ChangeEnvironment(&snowy);
    Frames(60);
    EnvironmentController::SetDefaultEnvironment();
    EXPECT_EQ(controller->CurrentEnvironmentConfig(), nullptr);
    EXPECT_TRUE(Near(Scene().fogColor, Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_EQ(Scene().skybox, nullptr);
    EXPECT_TRUE(Near(sun->color, Color(1, 1, 1, 1)));

    platform::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(EnvironmentController::Instance(), nullptr);
    EnvironmentController::ChangeEnvironment(&rainy);  // nothing registered: nothing happens
    EXPECT_TRUE(Near(Scene().fogColor, Color(0.5f, 0.5f, 0.5f, 1)));
}

// The ambient loop follows the look: its clip played on a loop, none silences the source.
TEST_F(EnvironmentControllerTest, AmbientLoopFollowsTheLook) {
    platform::AudioClip rain;
    rainy.AmbientAudioClip = &rain;
    auto* go = GameObject::Create("Ambient");
    go->SetActive(false);
    auto* source = go->AddComponent<platform::AudioSource>();
    source->SetLoop(true);
    go->AddComponent<AmbientController>();
    go->SetActive(true);
    MakeController(&rainy);
    EXPECT_EQ(source->clip(), &rain);
    EXPECT_TRUE(source->isPlaying());
    EnvironmentController::ChangeEnvironment(&snowy);
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
}

// The weather effect under the camera: a look without one lets the old effect stop emitting, leave the camera
// and go back to the pool once its particles are gone; the look with it again takes that pooled effect.
TEST_F(EnvironmentControllerTest, WeatherEffectDiesOutIntoThePoolAndComesBack) {
    InstallParticleEffects();
    auto weather = std::make_unique<platform::Template>();
    weather->root = platform::Json::parse(R"({"name": "Rain", "components": [{"type": "ParticleSystem",
        "fields": {"duration": 1, "loop": true, "rateOverTime": 0}}], "children": [{"name": "Drops",
        "components": [{"type": "ParticleSystem", "fields": {"duration": 1, "loop": true, "rateOverTime": 100,
        "startLifetime": 0.3}}]}]})");
    weather->file = "Tests/Rain";
    platform::Template* rain = weather.get();
    platform::Resources::Add("Tests/Rain", std::move(weather));
    rainy.WeatherFxPrefab = rain;
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraWeatherFxController>();
    MakeController(&rainy);
    Frames(10);
    GameObject* effect = camera->CurrentParticle();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), camera->transform());
    auto* drops = effect->transform()->Find("Drops")->gameObject()->GetComponent<platform::ParticleSystem>();
    EXPECT_GT(drops->particleCount(), 0);

    EnvironmentController::ChangeEnvironment(&snowy);
    EXPECT_EQ(camera->CurrentParticle(), nullptr);
    EXPECT_EQ(effect->transform()->parent(), nullptr);
    EXPECT_FALSE(drops->isEmitting());
    EXPECT_TRUE(effect->activeSelf()) << "its particles live out";
    Frames(70);  // the pool looks after one cycle of the effect
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(ObjectsPool::CachedCount(rain), 1);

    EnvironmentController::ChangeEnvironment(&rainy);
    EXPECT_EQ(camera->CurrentParticle(), effect) << "taken from the pool";
    EXPECT_TRUE(drops->isEmitting());
}

// A virtual camera's own fog while it is shown; leaving it for a camera without one gives back the current look's
// fog, or the scene's own under a look that keeps it; a switch to another camera with its own fog is left to that.
TEST_F(EnvironmentControllerTest, VirtualCameraFogComesAndGoesWithItsCamera) {
    MakeController(&rainy);
    Frames(60);
    auto* shot = GameObject::Create("Shot");
    auto* shotCamera = shot->AddComponent<platform::VirtualCamera>();
    auto* sync = shot->AddComponent<VirtualCameraFogSync>();
    sync->fogColor = Color(0, 0, 0, 1);
    sync->fogEndDistance = 7;
    sync->lerpDuration = 0;
    auto* follow = GameObject::Create("Follow")->AddComponent<platform::VirtualCamera>();
    auto* other = GameObject::Create("Other");
    auto* otherCamera = other->AddComponent<platform::VirtualCamera>();
    other->AddComponent<VirtualCameraFogSync>()->fogEndDistance = 99;

    sync->OnChangeCameras(shotCamera, follow);
    EXPECT_EQ(Scene().fogEndDistance, 7);
    sync->OnChangeCameras(otherCamera, shotCamera);
    EXPECT_EQ(Scene().fogEndDistance, 7) << "the other camera's own sync handles it";
    sync->OnChangeCameras(follow, shotCamera);
    EXPECT_EQ(Scene().fogEndDistance, 40) << "the current look's fog";
    EXPECT_EQ(Scene().fogColor.r, 1);

    EnvironmentController::ChangeEnvironment(&plain);
    sync->OnChangeCameras(shotCamera, follow);
    sync->OnChangeCameras(nullptr, shotCamera);
    EXPECT_EQ(Scene().fogEndDistance, 100) << "the scene's own fog";
}

}  // namespace
