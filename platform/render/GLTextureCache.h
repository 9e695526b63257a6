#pragma once
#include "platform/render/GLTarget.h"

#include <cstdint>
#include <unordered_map>

namespace platform {

class RenderTexture;
class Texture;

// The GPU copies of textures, uploaded again when a texture changes, and the frame buffers of render textures.
// Needs a current GL context.
class GLTextureCache {
public:
    GLTextureCache() = default;
    ~GLTextureCache();
    GLTextureCache(const GLTextureCache&) = delete;
    GLTextureCache& operator=(const GLTextureCache&) = delete;

    // The texture to sample for texture (white when null; a render texture not drawn into yet is white too).
    unsigned TextureFor(const Texture* texture);
    // The frame buffer a camera draws into for texture, sized to it.
    GLTarget& TargetFor(const RenderTexture& texture);
    const GLTarget* FindTarget(const Texture* texture) const;
    void Forget(const Texture* texture);

private:
    struct GpuTexture {
        unsigned id = 0;
        uint64_t version = 0;
    };

    std::unordered_map<const Texture*, GpuTexture> textures_;
    std::unordered_map<const Texture*, GLTarget> renderTargets_;
};

}  // namespace platform
