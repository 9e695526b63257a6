#pragma once
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace platform {

class Mesh;
class Texture;
class Texture2D;
class Renderer;

// The component-wise product of two colours (a tint).
inline Color Tint(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// The world box around points, grown by a margin on every side (a box at the origin for no points).
Bounds BoundsOf(std::span<const Vector3> points, float margin = 0);

// One copy of a mesh in a batch.
struct DrawInstance {
    Matrix4 model;
    Color color;
    Vector4 uvScaleOffset;  // xy scale, zw offset of the main texture
    Vector4 occlusion{0};   // a block cube's corner occlusion (CubeOcclusion); zero for none
};

// Copies of one mesh drawn with one texture and shader in a single instanced call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    Texture2D* texture = nullptr;
    ShaderKind shader = ShaderKind::Standard;
    bool castShadows = true;
    bool receiveShadows = true;
    // Copies out of the camera's view whose shadows may fall into it: drawn into the shadow map only.
    bool shadowOnly = false;
    // Opaque materials drawn see-through (a renderer's fade): blended after the opaque world, lit as their shader.
    bool faded = false;
    std::vector<DrawInstance> instances;
};

// An outline material's draw of one renderer's mesh.
struct OutlineDraw {
    const Mesh* mesh = nullptr;
    Matrix4 model{1.0f};
    bool fill = false;  // else the mask
    int zTest = 8;      // the depth-test code of the outline materials
    Color color;
    float width = 0;  // pixels, the global scale applied
};

struct DynamicVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

// World-space triangles built on the CPU each frame (sprites, text, lines, particles).
struct DynamicDraw {
    const Texture* texture = nullptr;
    bool transparent = true;
    bool grayscale = false;  // the screen interface's "UI/Grayscale" material
    float sortDistance = 0;  // from the camera; far ones first
    size_t first = 0;        // into RenderFrame::vertices
    size_t count = 0;
};

// Everything one camera draws this frame, with the scene's light and fog.
struct RenderFrame {
    std::vector<MeshBatch> batches;
    std::vector<DynamicDraw> dynamic;
    std::vector<DynamicVertex> vertices;
    std::vector<OutlineDraw> outlines;

    Vector3 sunDirection{0, -1, 0};  // the way the light travels
    Color sunColor = Color::Black();
    bool shadows = false;
    float shadowDistance = 50;
    int shadowMapSize = 1024;
    Color ambient{0.3f, 0.3f, 0.3f, 1};
    bool fog = false;
    Color fogColor = Color::Gray();
    float fogStart = 0;
    float fogEnd = 300;
    const Material* skybox = nullptr;

    void Clear();
    void AddMesh(const Mesh* mesh, const Material* material, const Matrix4& model, bool castShadows,
                 bool receiveShadows, const Vector4& occlusion = Vector4(0), float fade = 1);
    void AddMeshInstances(const Mesh* mesh, const Material* material, const Matrix4* models, int count,
                          bool castShadows, bool receiveShadows, const Vector4& occlusion = Vector4(0));
    // A copy that only casts a shadow (opaque materials only).
    void AddShadowCaster(const Mesh* mesh, const Material* material, const Matrix4& model);
    // Starts a dynamic draw; append its vertices (three per triangle) to `vertices` after this call.
    DynamicDraw& BeginDynamic(const Texture* texture, bool transparent, float sortDistance);
    void EndDynamic();
    // Two triangles of the open dynamic draw: corners counter-clockwise from the bottom left, uv as u0, v0, u1, v1.
    void AddQuad(const Vector3& bottomLeft, const Vector3& bottomRight, const Vector3& topRight, const Vector3& topLeft,
                 const Vector4& uv, const Color& color);
    // Orders each opaque batch's copies nearest first, so the depth test spares the shading of hidden pixels.
    void SortOpaqueFrontToBack(const Vector3& eye);
    // Draws of the camera's own view (copies drawn only into the shadow map are left out).
    int DrawCalls() const;
    size_t BatchCount() const { return usedBatches_; }

private:
    void AddOutline(const Mesh* mesh, const Material& material, const Matrix4* models, int count);
    MeshBatch& BatchFor(const Mesh* mesh, const Material* material, bool cast, bool receive, bool shadowOnly = false,
                        bool faded = false);
    struct Key {
        const void* mesh;
        const void* texture;
        int flags;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.mesh) * 31 ^ std::hash<const void*>()(k.texture) * 7 ^
                   static_cast<size_t>(k.flags);
        }
    };
    std::unordered_map<Key, size_t, KeyHash> index_;
    size_t usedBatches_ = 0;
};

}  // namespace platform
