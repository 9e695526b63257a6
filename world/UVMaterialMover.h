#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

#include <memory>
#include <string>

namespace platform {
class Material;
}

// Scrolls a texture of a screen image's own material copy, in unscaled time, from offset zero each time it is
// enabled. Does nothing on an object without a raw image.
class UVMaterialMover : public platform::Component {
public:
    platform::Vector2 offset{0, 0};
    platform::Vector2 offsetSpeed{0.03f, 0.03f};
    std::string offsetName = "_MainTex";

    template <class V>
    void Fields(V& v) {
        v("offsetSpeed", offsetSpeed);
        v("offsetName", offsetName);
    }

    UVMaterialMover();
    ~UVMaterialMover() override;

    platform::Material* MovedMaterial() const { return movedMaterial.get(); }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    std::unique_ptr<platform::Material> movedMaterial;
};
