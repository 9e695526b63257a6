#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

#include <optional>

namespace platform {

class MeshFilter;
class Mesh;

// Draws the mesh of the MeshFilter on its object with its materials (one slot each; extra materials draw the
// whole mesh again).
class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
    void Collect(RenderFrame& frame, const Camera& camera) override;
    void CollectShadowCaster(RenderFrame& frame) override;
    void Awake() override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("color", authoredColor);
    }
    // A colour given in a scene: the renderer gets its own material of that colour.
    std::optional<Color> authoredColor;
    // Corner occlusion of a block cube drawn by this renderer (CubeOcclusion::Pack); zero for none.
    Vector4 cornerOcclusion{0};

private:
    MeshFilter* Filter() const;
    // Every material slot's draw of the mesh: into the view, or into the shadow map only.
    void AddSlots(RenderFrame& frame, bool shadowOnly);
    mutable Ref<MeshFilter> filter_;
    // The last world box, kept while neither the transform nor the mesh changes.
    mutable Bounds bounds_;
    mutable const Mesh* boundsMesh_ = nullptr;
    mutable uint64_t boundsMeshVersion_ = 0, boundsTransformVersion_ = 0;
};

}  // namespace platform
