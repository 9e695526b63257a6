/*
 * Keeps lighting and quality state in RunState and decides which light is the sun. Lights join a
 * registry when enabled and leave it when disabled or destroyed, while SceneRenderSettings copies
 * its values into the shared RenderSettings on Awake. Those settings hold plain pointers to the
 * sun and the sky, so each destructor clears the pointer that refers to its own object.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(Light);
BLOCKYARD_REGISTER(SceneRenderSettings);

namespace {
struct Lights {
    std::vector<Light*> all;
};
std::vector<Light*>& Registry() {
    return RunState::Get<Lights>().all;
}
}  // namespace

const std::vector<Light*>& Light::All() {
    return Registry();
}

// The chosen sun wins only while it is active; otherwise registry order decides, which is the
// order the lights were enabled in.
Light* Light::Sun() {
    Light* sun = RenderSettings::Current().sun;
    if (sun && sun->isActiveAndEnabled()) return sun;
    for (Light* l : Registry())
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void Light::OnEnable() {
    if (registered_) return;
    Registry().push_back(this);
    registered_ = true;
}

void Light::OnDisable() {
    Unregister();
}

Light::~Light() {
    // Does nothing if OnDisable has already taken the light out.
    Unregister();
    Light*& sun = RenderSettings::Current().sun;
    if (sun == this) sun = nullptr;
}

void Light::Unregister() {
    if (!registered_) return;
    auto& all = Registry();
    // Closes the gap without reordering the rest, so the fallback sun changes only when the
    // removed light was it.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    registered_ = false;
}

RenderSettings& RenderSettings::Current() {
    return RunState::Get<RenderSettings>();
}

void SceneRenderSettings::Awake() {
    RenderSettings& settings = RenderSettings::Current();
    settings.ambientLight = ambientLight;
    settings.fog = fog;
    settings.fogColor = fogColor;
    settings.fogStartDistance = fogStartDistance;
    settings.fogEndDistance = fogEndDistance;
    // With neither a skybox nor a sky colour, the skybox already in the settings stays.
    if (skybox) {
        settings.skybox = skybox;
    } else if (skyTopColor || skyHorizonColor) {
        // The settings only point at this material; ownSky_ keeps it alive.
        ownSky_ = std::make_unique<Material>(ShaderKind::Skybox);
        ownSky_->SetName("Sky");
        Color top = skyTopColor.value_or(*skyHorizonColor);
        ownSky_->color = top;
        ownSky_->SetColor("_TopColor", top);
        ownSky_->SetColor("_HorizonColor", skyHorizonColor.value_or(top));
        ownSky_->SetColor("_BottomColor", skyHorizonColor.value_or(top));
        settings.skybox = ownSky_.get();
    }
}

SceneRenderSettings::~SceneRenderSettings() {
    RenderSettings& settings = RenderSettings::Current();
    // Another sky may have been installed since, and that one must stay.
    if (ownSky_ && settings.skybox == ownSky_.get()) settings.skybox = nullptr;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return n;
}

namespace {
// Shadow distance and vSync are stored apart from the level, so changing the level leaves them as
// they are.
struct Quality {
    int level = 3;
    float shadowDistance = 50;
    int vSyncCount = 0;
};
Quality& CurrentQuality() {
    return RunState::Get<Quality>();
}
}  // namespace

int QualitySettings::GetQualityLevel() {
    return CurrentQuality().level;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    int last = static_cast<int>(names().size()) - 1;
    if (index < 0 || index > last) {
        Log::Error("Quality level {} is out of range 0..{}", index, last);
        // 9 becomes 5 and -2 becomes 0. The tables below are indexed by level directly, so this
        // clamp is what keeps them in range.
        index = std::clamp(index, 0, last);
    }
    CurrentQuality().level = index;
}

float QualitySettings::shadowDistance() {
    return CurrentQuality().shadowDistance;
}
void QualitySettings::SetShadowDistance(float distance) {
    CurrentQuality().shadowDistance = distance;
}
int QualitySettings::vSyncCount() {
    return CurrentQuality().vSyncCount;
}
void QualitySettings::SetVSyncCount(int count) {
    CurrentQuality().vSyncCount = count;
}

int QualitySettings::shadowMapSize() {
    // One entry per name in names(), in the same order; a new level needs an entry here and in
    // particleBudget. The default level 3 gives 1024.
    static const int sizes[] = {0, 512, 512, 1024, 1024, 2048};
    return sizes[CurrentQuality().level];
}

float QualitySettings::particleBudget() {
    static const float shares[] = {0.25f, 0.5f, 0.5f, 1, 1, 1};
    return shares[CurrentQuality().level];
}

}  // namespace platform
