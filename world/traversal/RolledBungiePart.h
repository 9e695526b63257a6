#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

#include <vector>

namespace platform {
class GameObject;
class ParticleSystem;
class Template;
class Transform;
}  // namespace platform

// A pulley of a rope ride: carries one rider at a time and throws sparks while the player slides.
class RolledBungiePart : public platform::Component {
public:
    platform::Ref<platform::GameObject> visual;
    platform::Ref<platform::Transform> visualAnchor;
    std::vector<platform::Ref<platform::ParticleSystem>> bungieSparks;

    template <class V>
    void Fields(V& v) {
        v("visual", visual);
        v("visualAnchor", visualAnchor);
        v("bungieSparks", bungieSparks);
    }

    bool ActiveState() const { return activeState; }
    void SetActiveState(bool value) { activeState = value; }
    void PlaySparkFX();
    void StopSparkFX();
    // Replaces the authored look by an instance of the template under the anchor.
    void SetNewVisual(platform::Template* look);

private:
    bool activeState = false;
};
