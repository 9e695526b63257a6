/*
 * Builds cube meshes whose texture coordinates cover one cell of an atlas. GenerateCubeMesh starts
 * from the engine's cube and CloneWithUvChanges from a given mesh, but both move the coordinates
 * through Transformed and end in Finish. The returned mesh belongs to the caller.
 */
#include "frame/devtools/GenericCubeVisualHelper.h"

// The engine's primitive cube is this cube: the same corners, faces and face sheet.
std::vector<platform::Vector3> GenericCubeVisualHelper::GetVertices() {
    // Returned by value, so changing the list leaves the shared primitive as it is.
    return platform::PrimitiveMeshes::Cube()->vertices;
}

std::vector<platform::Vector3> GenericCubeVisualHelper::GetNormals() {
    return platform::PrimitiveMeshes::Cube()->normals;
}

std::vector<uint32_t> GenericCubeVisualHelper::GetTriangles() {
    return platform::PrimitiveMeshes::Cube()->triangles;
}

std::vector<platform::Vector2> GenericCubeVisualHelper::GetUvs(Vector2 uvScale, Vector2 uvOffset) {
    return Transformed(platform::PrimitiveMeshes::Cube()->uv, uvScale, uvOffset);
}

std::vector<platform::Vector2> GenericCubeVisualHelper::Transformed(const std::vector<Vector2>& uv, Vector2 uvScale,
                                                                    Vector2 uvOffset) {
    std::vector<Vector2> moved;
    moved.reserve(uv.size());
    // Works per component: scale (0.5, 0.5) and offset (0, 0.5) take (1, 1) to (0.5, 1). The order
    // is kept, so coordinates still match their vertices.
    for (const Vector2& c : uv)
        moved.push_back(uvOffset + uvScale * c);
    return moved;
}

// Called last by both builders, once the vertex, triangle and texture lists are filled.
void GenericCubeVisualHelper::Finish(platform::Mesh& mesh) {
    mesh.RecalculateBounds();
    mesh.RecalculateNormals();
    mesh.Optimize();
}

std::unique_ptr<platform::Mesh> GenericCubeVisualHelper::GenerateCubeMesh(Vector2 uvScale, Vector2 uvOffset) {
    auto mesh = std::make_unique<platform::Mesh>();
    mesh->vertices = GetVertices();
    mesh->normals = GetNormals();
    mesh->triangles = GetTriangles();
    mesh->uv = GetUvs(uvScale, uvOffset);
    Finish(*mesh);
    return mesh;
}

std::unique_ptr<platform::Mesh> GenericCubeVisualHelper::CloneWithUvChanges(const platform::Mesh& mesh, Vector2 uvScale,
                                                                            Vector2 uvOffset) {
    auto copy = std::make_unique<platform::Mesh>();
    copy->vertices = mesh.vertices;
    copy->normals = mesh.normals;
    copy->triangles = mesh.triangles;
    // Starts from the given mesh's coordinates, so repeated cloning adds up: scaling by 0.5 twice
    // gives 0.25.
    copy->uv = Transformed(mesh.uv, uvScale, uvOffset);
    Finish(*copy);
    return copy;
}
