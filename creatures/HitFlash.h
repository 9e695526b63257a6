#pragma once
#include "platform/core/Color.h"

#include <vector>

namespace platform {
class GameObject;
class Material;
}  // namespace platform

// The hit flash of a creature: the materials of every mesh renderer under it go red and back to white.
class HitFlash {
public:
    static constexpr float HALF_TIME = 0.3f;

    // Takes the renderers' own copies of their materials.
    void Collect(platform::GameObject* root);
    void Play();
    const std::vector<platform::Material*>& Materials() const { return materials; }

private:
    std::vector<platform::Material*> materials;
};
