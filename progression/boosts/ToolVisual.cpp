/*
 * Swaps one tool model's materials to those of a requested look: it notes the type, fetches the
 * set from the config and overwrites the renderer's slots from the first one on.
 */
#include "progression/boosts/ToolVisual.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/render/Renderer.h"
#include "progression/boosts/ToolVisualConfig.h"

#include <algorithm>

BLOCKYARD_REGISTER(ToolVisual);

void ToolVisual::Awake() {
    if (!selfRenderer) selfRenderer = GetComponent<platform::Renderer>();
}

void ToolVisual::ChangeVisualType(ToolVisualType newType) {
    // The type set in the asset counts as already applied, so the model must start out with that
    // look's materials.
    if (newType == visualType) return;
    // Noted before the lookup, so a missing set is logged once and not again for repeated requests
    // of the same look.
    visualType = newType;
    const std::vector<platform::Material*>* materials =
        toolVisualConfig ? toolVisualConfig->GetToolMaterials(newType) : nullptr;
    if (!materials) {
        platform::Log::Error("Cant' find materials for gameobject = {0}, type = {1}", gameObject()->Name(),
                             ToolVisualTypeName(newType));
        return;
    }
    // The tool may sit on an inactive object that has not woken yet.
    if (!selfRenderer) selfRenderer = GetComponent<platform::Renderer>();
    platform::Renderer* renderer = selfRenderer.Get();
    if (!renderer) return;
    std::vector<platform::Material*> slots = renderer->sharedMaterials();
    // The number of slots stays the same: with three slots and two materials the third slot keeps
    // its own, and surplus materials are ignored.
    const size_t count = std::min(slots.size(), materials->size());
    std::copy_n(materials->begin(), count, slots.begin());
    renderer->SetSharedMaterials(std::move(slots));
}
