#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <memory>

namespace platform {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace platform

// A factory's look. Its work effects are particle systems whose emission runs while the factory works.
class FactoryVisual : public platform::Component {
public:
    platform::Ref<platform::ParticleSystem> WorkFX;
    platform::Ref<platform::ParticleSystem> GreatFX;
    platform::Ref<platform::MeshRenderer> selfRenderer;

    template <class V>
    void Fields(V& v) {
        v("WorkFX", WorkFX);
        v("GreatFX", GreatFX);
        v("selfRenderer", selfRenderer);
    }

    // Puts a copy of the material, keeping the renderer's main texture, in the first slot; the other slots stay.
    void SetEnchantedMaterial(platform::Material* material);

private:
    platform::MeshRenderer* FindRenderer();
    std::unique_ptr<platform::Material> enchanted;
};
