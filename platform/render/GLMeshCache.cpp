/*
 * Turns meshes into GL vertex arrays and keeps them by the mesh's address and version. MeshFor
 * builds the plain array, whose per-copy attributes read placements from the shared instance
 * buffer; CopiesFor then adds the repeated form and relies on the index count MeshFor left, so
 * MeshFor goes first. Both fill their buffers through UploadVertices, and an unchanged version
 * skips the work.
 */
#include "platform/render/GLMeshCache.h"

#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// Vertex data of a mesh into its buffers: position, normal, texture coordinates, then the rest of each vertex as
// attribute 3 (a smooth normal, or a copy's number). Leaves the vertex array bound.
void UploadVertices(unsigned vao, unsigned vbo, unsigned ebo, const std::vector<float>& data,
                    const std::vector<uint32_t>& indices, int floatsPerVertex) {
    // The vertex array records the attribute layout and the index buffer set while it is bound, so
    // it has to be bound before them.
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4), indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = floatsPerVertex * static_cast<GLsizei>(sizeof(float));
    // Attribute 3 takes what is left of the vertex: 3 floats of 11 for a smooth normal, 1 float of
    // 9 for a copy's number.
    const int sizes[] = {3, 3, 2, floatsPerVertex - 8};
    size_t offset = 0;
    for (int a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
}

// Normals averaged over the vertices that share a position.
std::vector<Vector3> SharedPositionNormals(const Mesh& mesh) {
    size_t n = mesh.vertices.size();
    std::vector<Vector3> smooth(n, Vector3(0));
    std::unordered_map<uint64_t, std::vector<uint32_t>> byPosition;
    auto key = [](const Vector3& p) {
        // A coordinate is rounded to 1/4096 and keeps 21 bits, so three fit in one key and tiny
        // differences vanish: 0.5 gives 2048, -0.5 gives 2095104.
        auto q = [](float v) {
            return static_cast<uint64_t>(static_cast<int64_t>(std::lround(v * 4096.0f)) & 0x1FFFFF);
        };
        return q(p.x) | q(p.y) << 21 | q(p.z) << 42;
    };
    for (uint32_t i = 0; i < n; ++i)
        byPosition[key(mesh.vertices[i])].push_back(i);
    for (auto& [k, group] : byPosition) {
        Vector3 sum(0);
        for (uint32_t i : group)
            if (i < mesh.normals.size()) sum += mesh.normals[i];
        float length = glm::length(sum);
        // Three cube faces meeting at a corner can sum to (1, 1, 1), length 1.73, which gives
        // 0.577 on each axis. Normals that cancel out have no direction to scale, so those
        // vertices keep their own.
        for (uint32_t i : group)
            smooth[i] = length > 1e-6f ? sum / length : (i < mesh.normals.size() ? mesh.normals[i] : Vector3(0));
    }
    return smooth;
}

}  // namespace

GLMeshCache::GLMeshCache(unsigned instanceBuffer) : instanceBuffer_(instanceBuffer) {}

GLMeshCache::~GLMeshCache() {
    for (auto& [m, g] : meshes_)
        Release(g);
}

// The reference stays valid while other meshes are added, until Forget erases this one. The key is
// the address, so a mesh has to be forgotten before another may take its place in memory.
GLMesh& GLMeshCache::MeshFor(const Mesh& mesh) {
    GLMesh& g = meshes_[&mesh];
    if (g.vao && g.version == mesh.Version()) return g;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ebo);
    }
    g.version = mesh.Version();
    size_t n = mesh.vertices.size();
    std::vector<Vector3> smooth = SharedPositionNormals(mesh);
    std::vector<float> data;
    data.reserve(n * 11);
    for (size_t i = 0; i < n; ++i) {
        const Vector3& p = mesh.vertices[i];
        Vector3 nn = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
        Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
        const Vector3& sn = smooth[i];
        data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, sn.x, sn.y, sn.z});
    }
    std::vector<uint32_t> indices;
    indices.reserve(mesh.triangles.size());
    // Indices past the last vertex are left out and the count is cut to a multiple of three: 8
    // indices become 6.
    for (uint32_t i : mesh.triangles)
        if (i < n) indices.push_back(i);
    indices.resize(indices.size() / 3 * 3);
    g.indexCount = static_cast<int>(indices.size());
    UploadVertices(g.vao, g.vbo, g.ebo, data, indices, 11);
    // glVertexAttribPointer captures the buffer bound at that moment, so the instance buffer
    // replaces the mesh's own here. Locations 4 to 10 read seven groups of four floats, the
    // model's columns first, and the divisor of 1 moves them on once per copy.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const GLsizei istride = sizeof(DrawInstance);
    for (int i = 0; i < 7; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(i * 4 * sizeof(float)));
        glVertexAttribDivisor(4 + i, 1);
    }
    // Unbound so that a later index buffer binding can't change this array.
    glBindVertexArray(0);
    return g;
}

void GLMeshCache::Release(GLMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    if (g.copiesVao) {
        glDeleteVertexArrays(1, &g.copiesVao);
        glDeleteBuffers(1, &g.copiesVbo);
        glDeleteBuffers(1, &g.copiesEbo);
    }
    // Zeroed names make the next use generate new objects.
    g = GLMesh();
}

// A mesh of 64 vertices gets 32768 / 64 = 512 copies, one of 24 stops at 1,024. This array has no
// per-copy attributes: the shader finds the placement from the number in attribute 3.
bool GLMeshCache::CopiesFor(const Mesh& mesh, GLMesh& g) {
    int n = mesh.vertexCount();
    if (n == 0 || n > kMaxCopyVertices || !g.indexCount) return false;
    if (g.copiesVao && g.copiesVersion == mesh.Version()) return true;
    if (!g.copiesVao) {
        glGenVertexArrays(1, &g.copiesVao);
        glGenBuffers(1, &g.copiesVbo);
        glGenBuffers(1, &g.copiesEbo);
    }
    g.copiesVersion = mesh.Version();
    // About 32,000 vertices a mesh, at most 1,024 copies.
    g.copies = std::min(1024, 32768 / n);
    std::vector<float> data;
    data.reserve(static_cast<size_t>(g.copies) * n * 9);
    std::vector<uint32_t> indices;
    indices.reserve(static_cast<size_t>(g.copies) * g.indexCount);
    for (int c = 0; c < g.copies; ++c) {
        for (int i = 0; i < n; ++i) {
            const Vector3& p = mesh.vertices[i];
            Vector3 nn = static_cast<size_t>(i) < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
            Vector2 uv = static_cast<size_t>(i) < mesh.uv.size() ? mesh.uv[i] : Vector2(0);
            data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, static_cast<float>(c)});
        }
        int kept = 0;
        // The cap repeats the cut made in MeshFor, so a copy takes indexCount indices and the
        // first k copies are the first k * indexCount. Copy 2 of a 24-vertex mesh shifts its
        // indices by 48.
        for (uint32_t i : mesh.triangles)
            if (i < static_cast<uint32_t>(n) && kept < g.indexCount) {
                indices.push_back(i + static_cast<uint32_t>(c * n));
                ++kept;
            }
    }
    UploadVertices(g.copiesVao, g.copiesVbo, g.copiesEbo, data, indices, 9);
    glBindVertexArray(0);
    return true;
}

void GLMeshCache::Forget(const Mesh* mesh) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    Release(it->second);
    meshes_.erase(it);
}

}  // namespace platform
