#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace platform {
class Material;
class Renderer;
}  // namespace platform

// Draws an outline or a silhouette around its object by adding a mask and a fill material to each of its
// renderers while it is enabled. Each outline owns its copies of the two materials.
class Outline : public platform::Component {
public:
    enum class Mode : int32_t {
        OutlineAll = 0,
        OutlineVisible = 1,
        OutlineHidden = 2,
        OutlineAndSilhouette = 3,
        SilhouetteOnly = 4
    };

    Mode outlineMode = Mode::OutlineAll;
    platform::Color outlineColor = platform::Color::White();
    float outlineWidth = 2;

    template <class V>
    void Fields(V& v) {
        v("outlineMode", outlineMode);
        v("outlineColor", outlineColor);
        v("outlineWidth", outlineWidth);
    }

    Outline();
    ~Outline() override;

    // Once, before the first scene loads.
    static void Init();
    static void SetGlobalWidthScale(float scale);

    // Copies mode, colour and width, then refreshes when the object is active.
    void SetParamsFrom(const Outline* other);

    platform::Routine RefreshMaterials();
    void AddMaterialsToObject();
    void RemoveMaterialsFromObject();
    void UpdateMaterialProperties();

    bool MaterialsAdded() const { return materialsAdded; }
    platform::Material* OutlineMaskMaterial() const { return outlineMaskMaterial.get(); }
    platform::Material* OutlineFillMaterial() const { return outlineFillMaterial.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::vector<platform::Ref<platform::Renderer>> renderers;
    std::unique_ptr<platform::Material> outlineMaskMaterial;
    std::unique_ptr<platform::Material> outlineFillMaterial;
    bool materialsAdded = false;
};

template <>
struct platform::EnumNames<Outline::Mode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, Outline::Mode> values[] = {
        {"OutlineAll", Outline::Mode::OutlineAll},
        {"OutlineVisible", Outline::Mode::OutlineVisible},
        {"OutlineHidden", Outline::Mode::OutlineHidden},
        {"OutlineAndSilhouette", Outline::Mode::OutlineAndSilhouette},
        {"SilhouetteOnly", Outline::Mode::SilhouetteOnly}};
};
