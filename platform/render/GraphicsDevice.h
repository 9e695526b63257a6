#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Mesh;
class Texture;
class RenderTexture;
class Camera;
struct RenderFrame;

// What a rendering backend does; headless runs have none. The render system hands it one camera's view at a
// time.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    static GraphicsDevice* Current() { return current_; }
    static void SetCurrent(GraphicsDevice* device) { current_ = device; }

    virtual void BeginFrame(int width, int height) = 0;
    virtual void RenderCamera(const Camera& camera, const RenderFrame& frame) = 0;
    // Draws screen-space triangles (pixels, y up) over everything the cameras drew this frame.
    virtual void RenderOverlay(const RenderFrame& /*overlay*/) {}
    // Shows the frame (window) and keeps it for ReadFrame.
    virtual void EndFrame() = 0;
    // The last finished frame as RGBA8 rows, top row first.
    virtual bool ReadFrame(int& width, int& height, std::vector<uint8_t>& rgba) = 0;
    virtual bool ReadRenderTexture(RenderTexture& texture, std::vector<uint8_t>& rgba) = 0;
    // GPU copies of an object that is going away.
    virtual void Forget(const Mesh* mesh) = 0;
    virtual void Forget(const Texture* texture) = 0;
    virtual int DrawCallsLastFrame() const = 0;

private:
    static inline GraphicsDevice* current_ = nullptr;
};

}  // namespace platform
