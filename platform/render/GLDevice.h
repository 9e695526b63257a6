#pragma once
#include "platform/core/Math.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Window;

namespace platform {

// OpenGL 3.3 core backend. Draws every camera into one offscreen frame buffer of the screen's size, which is
// copied to the window (when there is one) and read back for screenshots. Needs a current GL context.
class GLDevice : public GraphicsDevice {
public:
    explicit GLDevice(SDL_Window* presentTo);
    ~GLDevice() override;

    void BeginFrame(int width, int height) override;
    void RenderCamera(const Camera& camera, const RenderFrame& frame) override;
    void RenderOverlay(const RenderFrame& overlay) override;
    void EndFrame() override;
    bool ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) override;
    bool ReadRenderTexture(RenderTexture& texture, std::vector<uint8_t>& rgba) override;
    void Forget(const Mesh* mesh) override;
    void Forget(const Texture* texture) override;
    int DrawCallsLastFrame() const override { return drawCallsLast_; }

private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        uint64_t version = 0;
        // The mesh repeated as numbered copies, for drawing many in one call.
        unsigned copiesVao = 0, copiesVbo = 0, copiesEbo = 0;
        int copies = 0;
        uint64_t copiesVersion = 0;
    };
    // One batch's share of a pass: its placements in the pass's list and how it is drawn.
    struct PassDraw {
        size_t batch = 0, first = 0, count = 0;
        GpuMesh* mesh = nullptr;
        bool copies = false, mirror = false;
    };
    // The planes of a view's clip space, facing inwards.
    struct ClipVolume {
        explicit ClipVolume(const Matrix4& viewProj);
        bool Contains(const Vector3& center, float radius) const;
        Vector4 planes[6];
    };
    // Uniforms last set on a program during a pass.
    struct PassState {
        int lit = -1, receive = -1, mirror = -1;
    };
    // Meshes up to this many vertices, placed at least kMinCopies times, are drawn as numbered copies.
    static constexpr int kMaxCopyVertices = 64;
    static constexpr size_t kMinCopies = 8;
    struct GpuTexture {
        unsigned id = 0;
        uint64_t version = 0;
    };
    struct Target {
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    struct Program {
        unsigned id = 0;
        std::unordered_map<const char*, int> locations;
        int Loc(const char* name);
    };

    void CreatePrograms();
    GpuMesh& MeshFor(const Mesh& mesh);
    bool CopiesFor(const Mesh& mesh, GpuMesh& g);
    void ReleaseMesh(GpuMesh& g);
    unsigned TextureFor(const Texture* texture);
    void EnsureTarget(Target& t, int width, int height, bool depthTexture);
    void ReleaseTarget(Target& t);
    void DrawSky(const Camera& camera, const RenderFrame& frame);
    Matrix4 RenderShadows(const Camera& camera, const RenderFrame& frame);
    void DrawBatches(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view,
                     const Matrix4& lightViewProj, const Vector4& eye, bool shadows, bool transparentPass);
    void DrawOutlines(const RenderFrame& frame, const Matrix4& viewProj, int width, int height, bool stencilCleared);
    void DrawDynamic(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view);
    void UploadInstances(std::span<const DrawInstance> instances);
    void AddPassDraws(size_t batch, const Mesh& mesh, const ClipVolume& clip);
    void PreparePassDraws(const RenderFrame& frame);
    void BindPassInstances();
    void UseProgram(Program& p);
    void DrawPlaced(Program& p, const PassDraw& d);
    void UploadDynamic(const RenderFrame& frame);
    void UseDynamicProgram(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view, bool fog);
    void SetFog(Program& p, const RenderFrame& frame);

    SDL_Window* window_;
    Target main_;
    Target shadow_;
    std::unordered_map<const Texture*, Target> renderTargets_;
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::unordered_map<const Texture*, GpuTexture> textures_;
    // Mesh programs by variant: drawn as numbered copies, textured.
    static constexpr int kCopiesVariant = 1, kTexturedVariant = 2;
    Program meshPrograms_[4], depthPrograms_[2], dynamicProgram_, skyProgram_, outlineProgram_;
    unsigned currentProgram_ = 0;
    std::vector<DrawInstance> passInstances_, batchInstances_;
    std::vector<PassDraw> passDraws_;
    unsigned copiesBuffer_ = 0, copiesTexture_ = 0;
    unsigned instanceVbo_ = 0;
    size_t instanceCapacity_ = 0;
    unsigned dynamicVao_ = 0, dynamicVbo_ = 0;
    size_t dynamicCapacity_ = 0;
    unsigned emptyVao_ = 0;
    int drawCalls_ = 0;
    int drawCallsLast_ = 0;
    bool frameReady_ = false;
};

}  // namespace platform
