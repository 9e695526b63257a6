#pragma once
#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace platform {

class Camera;
class Material;
class Mesh;
struct RenderFrame;

// Geometry drawn for this frame only, without a scene object: instanced copies of a mesh from a list of
// placement matrices. Draws queued during a frame are drawn by every camera (or the one given) that frame.
class Graphics {
public:
    static void DrawMeshInstanced(const Mesh* mesh, int submesh, const Material* material,
                                  std::span<const Matrix4> matrices, bool castShadows = true,
                                  bool receiveShadows = true, int layer = 0, const Camera* camera = nullptr);
    static void DrawMesh(const Mesh* mesh, const Matrix4& matrix, const Material* material, int layer = 0,
                         const Camera* camera = nullptr);

    // Render system use.
    static void AddQueuedTo(RenderFrame& frame, const Camera& camera);
    static void ClearQueue();
    static size_t QueuedCount();
};

}  // namespace platform
