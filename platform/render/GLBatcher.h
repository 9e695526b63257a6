#pragma once
#include "platform/render/RenderFrame.h"

#include <cstddef>
#include <span>
#include <vector>

namespace platform {

struct ClipVolume;
struct GLMesh;
struct GLProgram;
class GLMeshCache;
class Mesh;

// One batch's share of a pass: its placements in the pass's list and how it is drawn.
struct PassDraw {
    size_t batch = 0, first = 0, count = 0;
    GLMesh* mesh = nullptr;
    bool copies = false, mirror = false;
};

// Gathers a pass's placements batch by batch into draws, sends them to the GPU and draws them: instanced, or as
// numbered copies of a small mesh whose placements are read from a buffer texture (on texture unit 2). Needs a
// current GL context.
class GLBatcher {
public:
    // Batches placed at least this many times are drawn as numbered copies, when their mesh is small.
    static constexpr size_t kMinCopies = 8;

    GLBatcher();
    ~GLBatcher();
    GLBatcher(const GLBatcher&) = delete;
    GLBatcher& operator=(const GLBatcher&) = delete;

    // The buffer of per-copy attributes for instanced draws.
    unsigned InstanceBuffer() const { return instanceVbo_; }

    // Starts a pass's list.
    void Begin();
    // The placements of the batch about to be added.
    std::vector<DrawInstance>& BatchInstances() { return batchInstances_; }
    // Adds the batch's placements to the pass.
    void Add(size_t batch, const Mesh& mesh, const ClipVolume& clip);
    // Picks each draw's mesh and way of drawing, and sends the placements of numbered copies.
    void Prepare(const RenderFrame& frame, GLMeshCache& meshes);
    const std::vector<PassDraw>& Draws() const { return passDraws_; }

    void BindInstances();
    void UploadInstances(std::span<const DrawInstance> instances);
    // Draws d with p in use; returns the draw calls made.
    int Draw(GLProgram& p, const PassDraw& d);

    static float MeshRadius(const Mesh& mesh);
    // The radius of a sphere around a placed mesh, from the mesh's own radius.
    static float PlacedRadius(const DrawInstance& inst, float meshRadius);

private:
    std::vector<DrawInstance> passInstances_, batchInstances_;
    std::vector<PassDraw> passDraws_;
    unsigned copiesBuffer_ = 0, copiesTexture_ = 0;
    unsigned instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
};

}  // namespace platform
