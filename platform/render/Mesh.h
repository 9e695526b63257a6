#pragma once
#include "platform/core/Color.h"
#include "platform/core/Geometry.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <vector>

namespace platform {

class Mesh;

// One mesh placed by a matrix, for Mesh::CombineMeshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4 transform{1.0f};
};

// Triangle geometry: positions, normals, texture coordinates, optional vertex colours and indices (clockwise
// front faces seen from outside). The GPU copy follows Version().
class Mesh : public DataAsset {
public:
    Mesh() { Touch(); }
    ~Mesh() override;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> triangles;

    template <class V>
    void Fields(V& v) {
        v("vertices", vertices);
        v("normals", normals);
        v("uv", uv);
        v("triangles", triangles);
    }
    void OnLoaded() override;

    void Clear();
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // Marks the data as changed so the GPU copy is rebuilt.
    void UploadMeshData() { Touch(); }
    void Optimize() { Touch(); }
    uint64_t Version() const { return version_; }
    int vertexCount() const { return static_cast<int>(vertices.size()); }

    // Replaces this mesh by the given meshes, each transformed by its matrix, merged into one index list.
    void CombineMeshes(const std::vector<CombineInstance>& parts);
    std::unique_ptr<Mesh> Clone() const;

private:
    // Versions are unique across meshes, so a GPU copy kept under a reused address is never taken for current.
    void Touch();
    Bounds bounds_;
    uint64_t version_ = 0;
};

// Shared primitive meshes, built once: edge or diameter 1, centred on the origin (the plane is 10 × 10 in x, z).
// The cube's faces are textured from a 2 × 2 face sheet: top and bottom on the upper half, the sides below.
class PrimitiveMeshes {
public:
    static Mesh* Cube();
    static Mesh* Sphere();
    static Mesh* Quad();  // 1 × 1 in x, y facing -z
    static Mesh* Plane();
    // "Cube", "Sphere", "Quad", "Plane"; nullptr for another name.
    static Mesh* ByName(std::string_view name);
};

}  // namespace platform
