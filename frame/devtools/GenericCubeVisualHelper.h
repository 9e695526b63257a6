#pragma once
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <vector>

// The unit block cube (edge 1, centred on the origin) with its faces on a 2 × 2 face sheet: the bottom and top on
// the upper half, the sides on the lower half. Texture coordinates are moved into one cell of an atlas by a scale
// and an offset.
class GenericCubeVisualHelper {
public:
    using Vector2 = platform::Vector2;

    // 24 corners, four a face in the order bottom, left, front, back, right, top.
    static std::vector<platform::Vector3> GetVertices();
    static std::vector<platform::Vector3> GetNormals();
    // Two triangles a face: (b + 3, b + 1, b) and (b + 3, b + 2, b + 1) for its first corner b.
    static std::vector<uint32_t> GetTriangles();
    // The face-sheet coordinates, each moved to uvOffset + uvScale × uv.
    static std::vector<Vector2> GetUvs(Vector2 uvScale, Vector2 uvOffset);

    static std::unique_ptr<platform::Mesh> GenerateCubeMesh(Vector2 uvScale, Vector2 uvOffset);
    // A copy of the mesh with its texture coordinates moved as in GetUvs; the mesh itself is left as it is.
    static std::unique_ptr<platform::Mesh> CloneWithUvChanges(const platform::Mesh& mesh, Vector2 uvScale,
                                                              Vector2 uvOffset);

private:
    static std::vector<Vector2> Transformed(const std::vector<Vector2>& uv, Vector2 uvScale, Vector2 uvOffset);
    static void Finish(platform::Mesh& mesh);
};
