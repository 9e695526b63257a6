#pragma once
#include <cstdint>
#include <unordered_map>

namespace platform {

class Mesh;

// A mesh's vertex array on the GPU, and the mesh repeated as numbered copies for drawing many in one call.
struct GLMesh {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
    uint64_t version = 0;
    unsigned copiesVao = 0, copiesVbo = 0, copiesEbo = 0;
    int copies = 0;
    uint64_t copiesVersion = 0;
};

// The GPU copies of meshes, uploaded again when a mesh changes. Each vertex array also reads per-copy placements
// from the instance buffer it is given. Needs a current GL context.
class GLMeshCache {
public:
    // Meshes up to this many vertices can be drawn as numbered copies.
    static constexpr int kMaxCopyVertices = 64;

    explicit GLMeshCache(unsigned instanceBuffer);
    ~GLMeshCache();
    GLMeshCache(const GLMeshCache&) = delete;
    GLMeshCache& operator=(const GLMeshCache&) = delete;

    GLMesh& MeshFor(const Mesh& mesh);
    // Makes g's numbered copies ready; false when the mesh is too large (or empty) for them.
    bool CopiesFor(const Mesh& mesh, GLMesh& g);
    void Forget(const Mesh* mesh);

private:
    static void Release(GLMesh& g);

    unsigned instanceBuffer_;
    std::unordered_map<const Mesh*, GLMesh> meshes_;
};

}  // namespace platform
