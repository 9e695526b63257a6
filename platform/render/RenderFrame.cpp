/*
 * Gathers what one frame draws: instanced mesh batches, loose dynamic quads and outline draws.
 * Meshes that agree on geometry, texture, shader and flags share a batch through index_, while
 * colour, texture placement and occlusion travel with each instance. Dynamic quads are added
 * between BeginDynamic and EndDynamic, which mark their range in the common vertex array. Clear
 * empties the frame but keeps its batches for reuse.
 */
#include "platform/render/RenderFrame.h"

#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

Bounds BoundsOf(std::span<const Vector3> points, float margin) {
    Bounds b;
    // No points give a default box, without the margin.
    if (points.empty()) return b;
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    b.center = (lo + hi) * 0.5f;
    b.extents = (hi - lo) * 0.5f + Vector3(margin);
    return b;
}

void RenderFrame::Clear() {
    // Batches keep their storage from frame to frame; only the used ones are drawn.
    for (size_t i = 0; i < usedBatches_; ++i)
        batches[i].instances.clear();
    // The count and the index are reset together, since an old entry would lead to a batch that is
    // later handed out for another key.
    usedBatches_ = 0;
    index_.clear();
    dynamic.clear();
    vertices.clear();
    outlines.clear();
}

MeshBatch& RenderFrame::BatchFor(const Mesh* mesh, const Material* material, bool cast, bool receive, bool shadowOnly,
                                 bool faded) {
    // The four flags fill the low four bits and the shader sits above them, so no two combinations
    // collide: Unlit (1) that casts and receives gives 16 + 2 + 1 = 19. Materials that differ only
    // in colour or texture placement share a key.
    Key key{mesh, material->mainTexture,
            static_cast<int>(material->shader) * 16 + (faded ? 8 : 0) + (shadowOnly ? 4 : 0) + (cast ? 2 : 0) +
                (receive ? 1 : 0)};
    auto [it, added] = index_.try_emplace(key, usedBatches_);
    if (added) {
        // A batch left from an earlier frame is taken over when there is one, so each of its
        // fields has to be set again below.
        if (batches.size() <= usedBatches_) batches.emplace_back();
        MeshBatch& b = batches[usedBatches_++];
        b.mesh = mesh;
        b.texture = material->mainTexture;
        b.shader = material->shader;
        b.castShadows = cast;
        b.receiveShadows = receive;
        b.shadowOnly = shadowOnly;
        b.faded = faded;
        b.instances.clear();
    }
    return batches[it->second];
}

void RenderFrame::AddMesh(const Mesh* mesh, const Material* material, const Matrix4& model, bool castShadows,
                          bool receiveShadows, const Vector4& occlusion, float fade) {
    if (fade >= 1) {
        AddMeshInstances(mesh, material, &model, 1, castShadows, receiveShadows, occlusion);
        return;
    }
    if (!mesh) return;
    if (!material) material = Material::Default();
    // Outlines do not fade: below full fade they are left out.
    if (material->shader == ShaderKind::OutlineMask || material->shader == ShaderKind::OutlineFill) return;
    // A transparent material blends already, so the lower alpha is enough; other shaders need a
    // batch of their own marked as faded.
    const bool faded = material->shader != ShaderKind::Transparent;
    Color color = material->color;
    // Fade multiplies the material's own alpha, 0.8 at fade 0.5 giving 0.4. Below zero it counts
    // as zero, and the instance is still added.
    color.a *= std::max(fade, 0.0f);
    BatchFor(mesh, material, castShadows, receiveShadows, false, faded)
        .instances.push_back(
            {model, color, Vector4(material->mainTextureScale, material->mainTextureOffset), occlusion});
}

void RenderFrame::AddMeshInstances(const Mesh* mesh, const Material* material, const Matrix4* models, int count,
                                   bool castShadows, bool receiveShadows, const Vector4& occlusion) {
    if (!mesh || count <= 0) return;
    if (!material) material = Material::Default();
    // Outline materials leave the batches here and become separate draws, one for each model.
    if (material->shader == ShaderKind::OutlineMask || material->shader == ShaderKind::OutlineFill) {
        AddOutline(mesh, *material, models, count);
        return;
    }
    MeshBatch& b = BatchFor(mesh, material, castShadows, receiveShadows);
    // Scale goes in x and y, offset in z and w.
    Vector4 st(material->mainTextureScale, material->mainTextureOffset);
    for (int i = 0; i < count; ++i)
        b.instances.push_back({models[i], material->color, st, occlusion});
}

void RenderFrame::AddShadowCaster(const Mesh* mesh, const Material* material, const Matrix4& model) {
    if (!mesh) return;
    if (!material) material = Material::Default();
    ShaderKind s = material->shader;
    // Transparent, sky and outline materials cast no shadow by this path.
    if (s != ShaderKind::Standard && s != ShaderKind::Unlit) return;
    BatchFor(mesh, material, true, false, true).instances.push_back({model, material->color, Vector4(1, 1, 0, 0)});
}

void RenderFrame::AddOutline(const Mesh* mesh, const Material& material, const Matrix4* models, int count) {
    OutlineDraw d;
    d.mesh = mesh;
    d.fill = material.shader == ShaderKind::OutlineFill;
    // Without the property the depth test is 8, which always passes.
    d.zTest = material.HasProperty("_ZTest") ? material.GetInt("_ZTest") : 8;
    if (d.fill) {
        d.color = material.HasProperty("_OutlineColor") ? material.GetColor("_OutlineColor") : Color::White();
        // Width is the product of the material's value and the global scale, so it stays 0 until
        // that global is set; 4 at a scale of 0.5 gives 2 pixels. Negative products become 0.
        d.width = std::max(material.GetFloat("_OutlineWidth") * Shader::GetGlobalFloat("_globalWidthScale"), 0.0f);
    }
    for (int i = 0; i < count; ++i) {
        d.model = models[i];
        outlines.push_back(d);
    }
}

DynamicDraw& RenderFrame::BeginDynamic(const Texture* texture, bool transparent, float sortDistance) {
    DynamicDraw& d = dynamic.emplace_back();
    d.texture = texture;
    d.transparent = transparent;
    d.sortDistance = sortDistance;
    // The range starts at the current end of the shared vertices. Draws must not be nested,
    // because EndDynamic closes only the latest one.
    d.first = vertices.size();
    return d;
}

void RenderFrame::EndDynamic() {
    if (dynamic.empty()) return;
    DynamicDraw& d = dynamic.back();
    d.count = vertices.size() - d.first;
    // A draw that received no vertices is dropped, so it costs no draw call.
    if (d.count == 0) dynamic.pop_back();
}

void RenderFrame::AddQuad(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topRight,
                          const Vector3& topLeft, const Vector4& uv, const Color& color) {
    // The uv rectangle holds the bottom left corner in x and y and the top right in z and w.
    DynamicVertex a{bottomLeft, {uv.x, uv.y}, color}, b{bottomRight, {uv.z, uv.y}, color};
    DynamicVertex c{topRight, {uv.z, uv.w}, color}, d{topLeft, {uv.x, uv.w}, color};
    // The vertices are not indexed, so a and c appear in both triangles and a quad takes six.
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void RenderFrame::SortOpaqueFrontToBack(const Vector3& eye) {
    // Sorts small keys, then moves each copy once.
    std::vector<std::pair<float, uint32_t>> keys;
    // Declared outside the loop so that each batch reuses the storage; the swap below hands back
    // the old array for the next one.
    std::vector<DrawInstance> sorted;
    for (size_t i = 0; i < usedBatches_; ++i) {
        MeshBatch& b = batches[i];
        // Blended batches are left in the order they were added, as nearest first would be wrong
        // for blending, and shadow-only ones are not seen from the eye. Fewer than two instances
        // need no sorting.
        if (b.shader == ShaderKind::Transparent || b.faded || b.shadowOnly || b.instances.size() < 2) continue;
        keys.resize(b.instances.size());
        for (size_t k = 0; k < b.instances.size(); ++k) {
            Vector3 d = Vector3(b.instances[k].model[3]) - eye;
            // Squared distance gives the same order without a square root. Equal distances fall
            // back to the index, which keeps the order of adding.
            keys[k] = {glm::dot(d, d), static_cast<uint32_t>(k)};
        }
        std::sort(keys.begin(), keys.end());
        sorted.clear();
        sorted.reserve(keys.size());
        for (const auto& key : keys)
            sorted.push_back(b.instances[key.second]);
        b.instances.swap(sorted);
    }
}

int RenderFrame::DrawCalls() const {
    int own = 0;
    // A batch counts once however many instances it has, and shadow-only batches do not count.
    for (size_t i = 0; i < usedBatches_; ++i)
        own += batches[i].shadowOnly ? 0 : 1;
    return static_cast<int>(own + dynamic.size() + outlines.size());
}

}  // namespace platform
