#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <memory>
#include <optional>

namespace platform {

class Light;
class Material;

enum class FogMode { Linear };

// The look of the scene: ambient light, linear fog, the skybox and the sun. One set per run.
struct RenderSettings {
    Color ambientLight{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Material* skybox = nullptr;
    Light* sun = nullptr;

    // The current run's.
    static RenderSettings& Current();
};

// Scene-authored settings applied to RenderSettings when the object wakes.
class SceneRenderSettings : public Component {
public:
    Color ambientLight{0.4f, 0.4f, 0.45f, 1};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    Material* skybox = nullptr;
    // A plain sky when no skybox material is named: a gradient from the top to the horizon colour.
    std::optional<Color> skyTopColor;
    std::optional<Color> skyHorizonColor;

    template <class V>
    void Fields(V& v) {
        v("ambientLight", ambientLight);
        v("fog", fog);
        v("fogColor", fogColor);
        v("fogStartDistance", fogStartDistance);
        v("fogEndDistance", fogEndDistance);
        v("skybox", skybox);
        v("skyTopColor", skyTopColor);
        v("skyHorizonColor", skyHorizonColor);
    }
    void Awake() override;
    ~SceneRenderSettings() override;

private:
    std::unique_ptr<Material> ownSky_;
};

}  // namespace platform
