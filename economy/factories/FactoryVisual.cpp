/*
 * Swaps a factory's first material for an owned copy. SetEnchantedMaterial gets its target from
 * FindRenderer, which remembers the renderer it found.
 */
#include "economy/factories/FactoryVisual.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

BLOCKYARD_REGISTER(FactoryVisual);

platform::MeshRenderer* FactoryVisual::FindRenderer() {
    if (platform::MeshRenderer* found = selfRenderer.Get()) return found;
    platform::MeshRenderer* found = GetComponent<platform::MeshRenderer>();
    // Falls back to the first child only; deeper or later children are not searched.
    if (!found && transform()->childCount() > 0)
        found = transform()->GetChild(0)->gameObject()->GetComponent<platform::MeshRenderer>();
    selfRenderer = found;
    return found;
}

void FactoryVisual::SetEnchantedMaterial(platform::Material* material) {
    if (!material) return;
    platform::MeshRenderer* renderer = FindRenderer();
    if (!renderer) return;
    std::vector<platform::Material*> slots = renderer->sharedMaterials();
    auto copy = material->Clone();
    if (!slots.empty() && slots[0]) copy->mainTexture = slots[0]->mainTexture;
    if (slots.empty()) slots.push_back(nullptr);
    slots[0] = copy.get();
    renderer->SetSharedMaterials(slots);
    // The slots hold plain pointers, so this member must keep the copy alive. Assigning it last
    // frees an earlier copy only after the renderer has received the new one.
    enchanted = std::move(copy);
}
