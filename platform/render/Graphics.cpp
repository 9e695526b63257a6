/*
 * Holds a frame's queued draws in two flat lists: the draws, and the matrices they share.
 * AddQueuedTo only reads the queue, so it can run once per camera; ClearQueue empties it. Meshes
 * and materials are kept as bare pointers and must live until then.
 */
#include "platform/render/Graphics.h"

#include "platform/core/RunState.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderFrame.h"

namespace platform {

namespace {
struct QueuedDraw {
    const Mesh* mesh;
    const Material* material;
    size_t first;
    size_t count;
    bool cast;
    bool receive;
    int layer;
    const Camera* camera;
};
struct Queue {
    std::vector<QueuedDraw> draws;
    std::vector<Matrix4> matrices;
};
Queue& Q() {
    return RunState::Get<Queue>();
}
}  // namespace

void Graphics::DrawMeshInstanced(const Mesh* mesh, int /*submesh*/, const Material* material,
                                 std::span<const Matrix4> matrices, bool castShadows, bool receiveShadows, int layer,
                                 const Camera* camera) {
    if (!mesh || matrices.empty()) return;
    Queue& q = Q();
    // The start is the matrix count before the append below: after a first draw of 3 matrices, the
    // next starts at 3. An index survives the vector's growth, where a pointer would not.
    q.draws.push_back({mesh, material, q.matrices.size(), matrices.size(), castShadows, receiveShadows, layer, camera});
    q.matrices.insert(q.matrices.end(), matrices.begin(), matrices.end());
}

void Graphics::DrawMesh(const Mesh* mesh, const Matrix4& matrix, const Material* material, int layer,
                        const Camera* camera) {
    // The matrix is copied before the call returns, so a span over the argument is enough.
    DrawMeshInstanced(mesh, 0, material, std::span<const Matrix4>(&matrix, 1), true, true, layer, camera);
}

void Graphics::AddQueuedTo(RenderFrame& frame, const Camera& camera) {
    Queue& q = Q();
    for (const QueuedDraw& d : q.draws) {
        if (d.camera && d.camera != &camera) continue;
        // Layers wrap at 32: layer 33 tests bit 1.
        if (!(camera.cullingMask & (1 << (d.layer & 31)))) continue;
        frame.AddMeshInstances(d.mesh, d.material, q.matrices.data() + d.first, static_cast<int>(d.count), d.cast,
                               d.receive);
    }
}

void Graphics::ClearQueue() {
    Q().draws.clear();
    Q().matrices.clear();
}

size_t Graphics::QueuedCount() {
    return Q().draws.size();
}

}  // namespace platform
