/*
 * Turns the mesh of the neighbouring MeshFilter into draws, one for each material slot, and works
 * out its world box. View and shadow collection share AddSlots, which reads the filter's mesh anew
 * each time, so a swapped mesh shows up at the next collection.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderFrame.h"

namespace platform {

BLOCKYARD_REGISTER(MeshRenderer);

void MeshRenderer::Awake() {
    if (authoredColor) material()->color = *authoredColor;
}

MeshFilter* MeshRenderer::Filter() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.Get();
}

Bounds MeshRenderer::bounds() const {
    MeshFilter* f = Filter();
    const Mesh* mesh = f ? f->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    Transform* t = transform();
    // The pointer and both versions must match. In-place edits to the mesh are noticed only once
    // they have raised its version.
    if (mesh == boundsMesh_ && mesh->Version() == boundsMeshVersion_ && t->Version() == boundsTransformVersion_)
        return bounds_;
    const Matrix4& m = t->localToWorldMatrix();
    const Bounds& local = mesh->bounds();
    // The box of the transformed box: centre moves, extents through the absolute matrix.
    Vector3 c = Vector3(m * Vector4(local.center, 1));
    // The fourth column stays zero, so translation moves the centre but not the extents. A unit
    // cube turned 45 degrees about y gets x and z extents of 0.5 * (0.707 + 0.707) = 0.707.
    Matrix4 a(0.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            a[i][j] = std::abs(m[i][j]);
    Vector3 e = Vector3(a * Vector4(local.extents, 0));
    bounds_.center = c;
    bounds_.extents = e;
    boundsMesh_ = mesh;
    boundsMeshVersion_ = mesh->Version();
    boundsTransformVersion_ = t->Version();
    return bounds_;
}

void MeshRenderer::Collect(RenderFrame& frame, const Camera& /*camera*/) {
    AddSlots(frame, false);
}

void MeshRenderer::CollectShadowCaster(RenderFrame& frame) {
    if (castShadows) AddSlots(frame, true);
}

void MeshRenderer::AddSlots(RenderFrame& frame, bool shadowOnly) {
    MeshFilter* f = Filter();
    const Mesh* mesh = f ? f->sharedMesh() : nullptr;
    if (!mesh) return;
    const Matrix4& model = transform()->localToWorldMatrix();
    // At least one slot, so a renderer without materials still draws its mesh once.
    size_t slots = std::max<size_t>(sharedMaterials().size(), 1);
    for (size_t i = 0; i < slots; ++i)
        if (shadowOnly)
            frame.AddShadowCaster(mesh, MaterialAt(i), model);
        else
            frame.AddMesh(mesh, MaterialAt(i), model, castShadows, receiveShadows, cornerOcclusion, fade);
}

}  // namespace platform
