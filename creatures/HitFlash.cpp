/*
 * Gathers the materials under a creature, then tints them red and back to white with two chained
 * tweens. Each tween is tied to its material, which lets a new hit cancel a flash still running.
 */
#include "creatures/HitFlash.h"

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"

using platform::Color;
using platform::Material;
using platform::Tweens;

// Appends to the list, so a second call adds to what an earlier one gathered.
void HitFlash::Collect(platform::GameObject* root) {
    for (auto* renderer : root->GetComponentsInChildren<platform::MeshRenderer>(true))
        for (Material* material : renderer->materials())
            materials.push_back(material);
}

namespace {

platform::Tween ColourTo(Material* material, const Color& end, float duration) {
    return Tweens::To<Color>([material] { return material->color; },
                             [material](const Color& c) { material->color = c; }, end, duration, material);
}

}  // namespace

void HitFlash::Play() {
    for (Material* material : materials) {
        Tweens::Kill(material);
        // The way back starts only once red is reached, so a full flash lasts 0.3 + 0.3 = 0.6
        // seconds.
        ColourTo(material, Color(1, 0, 0, 1), HALF_TIME).OnComplete([material] {
            ColourTo(material, Color(1, 1, 1, 1), HALF_TIME);
        });
    }
}
