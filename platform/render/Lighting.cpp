#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(Light);
BLOCKYARD_REGISTER(SceneRenderSettings);

namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

const std::vector<Light*>& Light::All() {
    return Registry();
}

Light* Light::Sun() {
    if (RenderSettings::sun && RenderSettings::sun->isActiveAndEnabled()) return RenderSettings::sun;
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
    Unregister();
    if (RenderSettings::sun == this) RenderSettings::sun = nullptr;
}

void Light::Unregister() {
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    registered_ = false;
}

void RenderSettings::Reset() {
    ambientLight = Color(0.4f, 0.4f, 0.45f, 1);
    fog = false;
    fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    fogMode = FogMode::Linear;
    fogStartDistance = 0;
    fogEndDistance = 300;
    skybox = nullptr;
    sun = nullptr;
}

void SceneRenderSettings::Awake() {
    RenderSettings::ambientLight = ambientLight;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    if (skybox) {
        RenderSettings::skybox = skybox;
    } else if (skyTopColor || skyHorizonColor) {
        ownSky_ = std::make_unique<Material>(ShaderKind::Skybox);
        ownSky_->SetName("Sky");
        Color top = skyTopColor.value_or(*skyHorizonColor);
        ownSky_->color = top;
        ownSky_->SetColor("_TopColor", top);
        ownSky_->SetColor("_HorizonColor", skyHorizonColor.value_or(top));
        ownSky_->SetColor("_BottomColor", skyHorizonColor.value_or(top));
        RenderSettings::skybox = ownSky_.get();
    }
}

SceneRenderSettings::~SceneRenderSettings() {
    if (ownSky_ && RenderSettings::skybox == ownSky_.get()) RenderSettings::skybox = nullptr;
}

const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> n{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return n;
}

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    int last = static_cast<int>(names().size()) - 1;
    if (index < 0 || index > last) {
        Log::Error("Quality level {} is out of range 0..{}", index, last);
        index = std::clamp(index, 0, last);
    }
    level_ = index;
}

int QualitySettings::shadowMapSize() {
    static const int sizes[] = {0, 512, 512, 1024, 1024, 2048};
    return sizes[level_];
}

void QualitySettings::Reset() {
    level_ = 3;
    shadowDistance = 50;
    vSyncCount = 0;
}

}  // namespace platform
