/*
 * Adds a mask and a fill material to the renderers below its object and takes them away again.
 * Enabling the outline or copying parameters goes through Refresh, which starts RefreshMaterials;
 * at the end of the frame that routine writes mode, colour and width into the material copies,
 * then removes them from the renderers and adds them anew. materialsAdded records whether the
 * copies are in the renderers' lists. Awake has to run first, since it gathers the renderers and
 * makes the copies.
 */
#include "economy/things/Outline.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <algorithm>

using platform::Material;
using platform::Renderer;

BLOCKYARD_REGISTER(Outline);

namespace {

// Depth-test codes of the outline shaders.
constexpr int ZTEST_LESS_EQUAL = 4;
constexpr int ZTEST_GREATER = 5;
constexpr int ZTEST_ALWAYS = 8;

std::unique_ptr<Material> CopyOf(const char* resource, const char* copyName) {
    Material* original = platform::Resources::Load<Material>(resource);
    if (!original) return nullptr;
    // A clone, because colour, width and depth test are written into it per outline; writing to
    // the loaded material would change every user of it.
    std::unique_ptr<Material> copy = original->Clone();
    copy->SetName(copyName);
    return copy;
}

}  // namespace

Outline::Outline() = default;
Outline::~Outline() = default;

void Outline::Init() {
    SetGlobalWidthScale(1);
}

void Outline::SetGlobalWidthScale(float scale) {
    // A shader global, so one call scales the width for all outlines at once.
    platform::Shader::SetGlobalFloat("_globalWidthScale", scale);
}

void Outline::Awake() {
    // Gathered once: a renderer added below the object later gets no outline from this component.
    for (Renderer* renderer : gameObject()->GetComponentsInChildren<Renderer>())
        renderers.emplace_back(renderer);
    outlineMaskMaterial = CopyOf("Materials/OutlineMask", "OutlineMask (Instance)");
    outlineFillMaterial = CopyOf("Materials/OutlineFill", "OutlineFill (Instance)");
}

void Outline::SetParamsFrom(const Outline* other) {
    if (!other) return;
    outlineMode = other->outlineMode;
    outlineColor = other->outlineColor;
    outlineWidth = other->outlineWidth;
    if (gameObject()->activeInHierarchy()) Refresh();
}

void Outline::OnEnable() {
    Refresh();
}

void Outline::OnDisable() {
    RemoveMaterialsFromObject();
}

void Outline::OnDestroy() {
    // The renderers' lists hold plain pointers to these copies, so RemoveMaterialsFromObject must
    // have taken them out before they are freed.
    outlineMaskMaterial.reset();
    outlineFillMaterial.reset();
}

// A new refresh replaces a pending one, so several changes in a frame cost one refresh at its end. A disabled
// outline refreshes when it is enabled again.
void Outline::Refresh() {
    if (!isActiveAndEnabled()) return;
    StopAllRoutines();
    StartRoutine(RefreshMaterials());
}

platform::Routine Outline::RefreshMaterials() {
    co_await platform::EndOfFrame{};
    UpdateMaterialProperties();
    // Removal clears materialsAdded; without it AddMaterialsToObject would return at once.
    RemoveMaterialsFromObject();
    AddMaterialsToObject();
}

void Outline::UpdateMaterialProperties() {
    if (!outlineMaskMaterial || !outlineFillMaterial) return;
    struct Settings {
        int maskZTest;
        int fillZTest;
        bool width;
    };
    // These values also stand for a mode outside the enum, which then looks like OutlineAll.
    Settings s{ZTEST_ALWAYS, ZTEST_ALWAYS, true};
    switch (outlineMode) {
        case Mode::OutlineAll:
            s = {ZTEST_ALWAYS, ZTEST_ALWAYS, true};
            break;
        case Mode::OutlineVisible:
            s = {ZTEST_ALWAYS, ZTEST_LESS_EQUAL, true};
            break;
        case Mode::OutlineHidden:
            // The greater test passes where something nearer is already drawn, so the fill shows
            // at the hidden parts.
            s = {ZTEST_ALWAYS, ZTEST_GREATER, true};
            break;
        case Mode::OutlineAndSilhouette:
            s = {ZTEST_LESS_EQUAL, ZTEST_ALWAYS, true};
            break;
        case Mode::SilhouetteOnly:
            s = {ZTEST_LESS_EQUAL, ZTEST_GREATER, false};
            break;
    }
    outlineFillMaterial->SetColor("_OutlineColor", outlineColor);
    outlineMaskMaterial->SetFloat("_ZTest", static_cast<float>(s.maskZTest));
    outlineFillMaterial->SetFloat("_ZTest", static_cast<float>(s.fillZTest));
    // SilhouetteOnly sends 0 whatever outlineWidth says; the field itself keeps its value for a
    // later change of mode.
    outlineFillMaterial->SetFloat("_OutlineWidth", s.width ? outlineWidth : 0.0f);
}

// Without its two copies (a missing resource) the outline adds nothing rather than empty material slots.
void Outline::AddMaterialsToObject() {
    if (materialsAdded || !outlineMaskMaterial || !outlineFillMaterial) return;
    for (auto& ref : renderers) {
        Renderer* renderer = ref.Get();
        if (!renderer) continue;
        std::vector<Material*> materials = renderer->sharedMaterials();
        materials.push_back(outlineMaskMaterial.get());
        materials.push_back(outlineFillMaterial.get());
        renderer->SetSharedMaterials(std::move(materials));
    }
    materialsAdded = true;
}

void Outline::RemoveMaterialsFromObject() {
    if (!materialsAdded || renderers.empty()) return;
    for (auto& ref : renderers) {
        Renderer* renderer = ref.Get();
        if (!renderer || renderer->sharedMaterials().empty()) continue;
        std::vector<Material*> materials = renderer->sharedMaterials();
        // Just this outline's own two pointers are taken out, one entry each, so the object's
        // other materials keep their places.
        for (Material* own : {outlineMaskMaterial.get(), outlineFillMaterial.get()})
            if (auto at = std::find(materials.begin(), materials.end(), own); at != materials.end())
                materials.erase(at);
        renderer->SetSharedMaterials(std::move(materials));
    }
    materialsAdded = false;
}
