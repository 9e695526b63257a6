#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Geometry.h"

#include <memory>
#include <vector>

namespace platform {

class Camera;
class Material;
struct RenderFrame;

// Base of everything drawn in the world: its material list, shadow flags and visibility to cameras.
// A renderer seen by no camera in one frame and by one in the next gets "became visible": the event and the
// registered method "OnBecameVisible" on its object ("OnBecameInvisible" the other way).
class Renderer : public Component {
public:
    ~Renderer() override;

    bool castShadows = true;
    bool receiveShadows = true;
    // Opacity the renderer is drawn at over its materials' own: below 1 it is blended, lit as before (a see-through
    // fade); its shadow stays.
    float fade = 1;

    // Shared materials are assets or others' instances; the renderer never owns them.
    Material* sharedMaterial() const { return shared_.empty() ? nullptr : shared_[0]; }
    void SetSharedMaterial(Material* m);
    const std::vector<Material*>& sharedMaterials() const { return shared_; }
    void SetSharedMaterials(std::vector<Material*> materials);
    // This renderer's own copy of its first material, made on first use.
    Material* material();
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    // Own copies of every slot.
    std::vector<Material*> materials();
    void SetMaterials(std::vector<Material*> materials) { SetSharedMaterials(std::move(materials)); }

    // World-space box used for culling.
    virtual Bounds bounds() const;
    bool isVisible() const { return visible_; }
    Event<> becameVisible;
    Event<> becameInvisible;

    // Adds what this renderer draws for the camera.
    virtual void Collect(RenderFrame& frame, const Camera& camera) = 0;
    // Adds what this renderer casts into the shadow map while it is out of the camera's view.
    virtual void CollectShadowCaster(RenderFrame& /*frame*/) {}

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("materials", shared_);
        v("castShadows", castShadows);
        v("receiveShadows", receiveShadows);
    }

    // Render system use.
    static const std::vector<Renderer*>& All();
    void SetVisible(bool visible);
    bool seenThisFrame_ = false;

protected:
    Material* MaterialAt(size_t slot) const;

private:
    Material* OwnCopy(size_t slot);
    void Unregister();
    std::vector<Material*> shared_;
    std::vector<std::unique_ptr<Material>> instances_;
    bool visible_ = false;
    int registryIndex_ = -1;
};

}  // namespace platform
