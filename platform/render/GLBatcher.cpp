/*
 * Collects the placements of a pass into one list and draws ranges of it. The order is Begin, then
 * for each batch filling BatchInstances and calling Add, then Prepare, then Draw for each entry of
 * Draws. Draws refer to the list by index, so it may grow while batches are added. Neither Begin
 * nor Add empties the batch's own list, so whoever fills it must clear it first.
 */
#include "platform/render/GLBatcher.h"

#include "platform/render/ClipVolume.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

namespace {

// The +Z, +X and +Y faces of the primitive cube, for the mirrored drawing above.
const Mesh& CubeFrontFaces() {
    static const std::unique_ptr<Mesh> mesh = [] {
        const Mesh& cube = *PrimitiveMeshes::Cube();
        auto made = std::make_unique<Mesh>();
        Mesh& m = *made;
        for (uint32_t first : {8u, 16u, 20u}) {
            auto base = static_cast<uint32_t>(m.vertices.size());
            for (uint32_t i = first; i < first + 4; ++i) {
                m.vertices.push_back(cube.vertices[i]);
                m.normals.push_back(cube.normals[i]);
                m.uv.push_back(cube.uv[i]);
            }
            // Relies on four vertices and six indices per cube face. For first = 16 it reads
            // indices 24 to 29 and, with base 4, moves vertices 16..19 to 4..7.
            for (size_t t = first / 4 * 6; t < first / 4 * 6 + 6; ++t)
                m.triangles.push_back(cube.triangles[t] - first + base);
        }
        m.RecalculateBounds();
        return made;
    }();
    return *mesh;
}

}  // namespace

GLBatcher::GLBatcher() {
    glGenBuffers(1, &instanceVbo_);
    glGenBuffers(1, &copiesBuffer_);
    glBindBuffer(GL_TEXTURE_BUFFER, copiesBuffer_);
    glBufferData(GL_TEXTURE_BUFFER, sizeof(DrawInstance), nullptr, GL_STREAM_DRAW);
    glGenTextures(1, &copiesTexture_);
    glBindTexture(GL_TEXTURE_BUFFER, copiesTexture_);
    // The texture is tied to the buffer object, not to its current store, so Prepare can replace
    // the store without attaching it again.
    glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, copiesBuffer_);
    glBindTexture(GL_TEXTURE_BUFFER, 0);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

GLBatcher::~GLBatcher() {
    glDeleteBuffers(1, &copiesBuffer_);
    glDeleteTextures(1, &copiesTexture_);
    glDeleteBuffers(1, &instanceVbo_);
}

float GLBatcher::MeshRadius(const Mesh& mesh) {
    // Measured from the mesh's origin, because Add tests a sphere around the placement's position:
    // extents of length 5 and a centre 2 away give 7.
    return glm::length(mesh.bounds().extents) + glm::length(mesh.bounds().center);
}

float GLBatcher::PlacedRadius(const DrawInstance& inst, float meshRadius) {
    // The longest of the three model axes sets the scale, compared squared so that one root is
    // enough: axes of length 1, 2 and 3 triple the radius.
    float scale2 = std::max({glm::dot(Vector3(inst.model[0]), Vector3(inst.model[0])),
                             glm::dot(Vector3(inst.model[1]), Vector3(inst.model[1])),
                             glm::dot(Vector3(inst.model[2]), Vector3(inst.model[2]))});
    return meshRadius * std::sqrt(scale2);
}

void GLBatcher::Begin() {
    passInstances_.clear();
    passDraws_.clear();
}

// Copies that may cross the edge of the view go apart from those wholly inside: the rasteriser clips a long run
// of copies far more slowly than many short ones.
void GLBatcher::Add(size_t batch, const Mesh& mesh, const ClipVolume& clip) {
    size_t first = passInstances_.size();
    // Small batches and large meshes stay in one instanced draw, without a clip test per
    // placement.
    if (batchInstances_.size() < kMinCopies || mesh.vertexCount() > GLMeshCache::kMaxCopyVertices) {
        passInstances_.insert(passInstances_.end(), batchInstances_.begin(), batchInstances_.end());
        if (passInstances_.size() > first) passDraws_.push_back({batch, first, passInstances_.size() - first});
        return;
    }
    float meshRadius = MeshRadius(mesh);
    // Order within each side is kept (nearest first in the view).
    auto edge = std::stable_partition(batchInstances_.begin(), batchInstances_.end(), [&](const DrawInstance& inst) {
        return clip.Contains(Vector3(inst.model[3]), PlacedRadius(inst, meshRadius));
    });
    // With first = 10 and 9 of 12 placements inside, the draws cover 10..18 as copies and 19..21
    // instanced. An empty side adds no draw.
    size_t inside = first + static_cast<size_t>(edge - batchInstances_.begin());
    passInstances_.insert(passInstances_.end(), batchInstances_.begin(), batchInstances_.end());
    if (inside > first) passDraws_.push_back({batch, first, inside - first, nullptr, true});
    if (passInstances_.size() > inside) passDraws_.push_back({batch, inside, passInstances_.size() - inside});
}

void GLBatcher::Prepare(const RenderFrame& frame, GLMeshCache& meshes) {
    // Asked once, on the first call, when a GL context is sure to be current.
    static GLint maxTexels = [] {
        GLint v = 0;
        glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &v);
        return v;
    }();
    for (PassDraw& d : passDraws_) {
        const MeshBatch& b = frame.batches[d.batch];
        d.mirror = b.shader != ShaderKind::Transparent && b.mesh == PrimitiveMeshes::Cube();
        const Mesh& mesh = d.mirror ? CubeFrontFaces() : *b.mesh;
        d.mesh = &meshes.MeshFor(mesh);
        // Add only asks for copies; here the request can still be dropped, and the draw falls back
        // to instancing. A placement takes 7 texels, so with a limit of 65536 a draw must end at
        // or before placement 9362.
        d.copies =
            d.copies && meshes.CopiesFor(mesh, *d.mesh) && static_cast<GLint>((d.first + d.count) * 7) <= maxTexels;
    }
    // Placements of all numbered copies go up once per pass, in a fresh store.
    glBindBuffer(GL_TEXTURE_BUFFER, copiesBuffer_);
    // The whole list is sent, instanced placements included, so that an index into passInstances_
    // is also the index the shader reads.
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(passInstances_.size() * sizeof(DrawInstance)),
                 passInstances_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

void GLBatcher::BindInstances() {
    glActiveTexture(GL_TEXTURE2);
    glBindTexture(GL_TEXTURE_BUFFER, copiesTexture_);
    // Unit 0 is made active again because later code, such as GLDynamicPass::DrawWorld, binds its
    // textures without choosing a unit.
    glActiveTexture(GL_TEXTURE0);
}

void GLBatcher::UploadInstances(std::span<const DrawInstance> instances) {
    size_t bytes = instances.size() * sizeof(DrawInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    if (bytes > instanceCapacity_) {
        // At least doubles, so that slowly growing batches don't reallocate each time: from 1000
        // bytes, a need of 1200 gives 2000 and a need of 5000 gives 5000.
        instanceCapacity_ = std::max(bytes, instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

int GLBatcher::Draw(GLProgram& p, const PassDraw& d) {
    const GLMesh& g = *d.mesh;
    if (!g.indexCount) return 0;
    if (d.mirror)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (!d.copies) {
        // Each upload overwrites the buffer from its start, so it has to be followed by its own
        // draw before the next upload.
        UploadInstances({passInstances_.data() + d.first, d.count});
        glBindVertexArray(g.vao);
        glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(d.count));
        return 1;
    }
    glBindVertexArray(g.copiesVao);
    int calls = 0;
    // The mesh's index buffer repeats it g.copies times, so a draw takes the first n repeats. With
    // 64 copies and 150 placements the calls draw 64, 64 and 22, and uFirst moves on by 64.
    // g.copies must be above zero, or the loop wouldn't advance.
    for (size_t done = 0; done < d.count; done += g.copies) {
        size_t n = std::min<size_t>(g.copies, d.count - done);
        glUniform1i(p.Loc("uFirst"), static_cast<GLint>(d.first + done));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(g.indexCount * n), GL_UNSIGNED_INT, nullptr);
        ++calls;
    }
    return calls;
}

}  // namespace platform
