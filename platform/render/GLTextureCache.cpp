/*
 * Maps textures to GL names, keyed by address. Plain textures are uploaded on their first
 * TextureFor and again when their version differs; render textures get a frame buffer through
 * TargetFor, and TextureFor then hands out its colour texture. Forget has to run before a
 * texture's address can be reused, or a new texture there could inherit the old entry.
 */
#include "platform/render/GLTextureCache.h"

#include "platform/render/Texture.h"

#include <epoxy/gl.h>

namespace platform {

GLTextureCache::~GLTextureCache() {
    for (auto& [t, g] : textures_)
        glDeleteTextures(1, &g.id);
    for (auto& [t, target] : renderTargets_)
        target.Release();
}

unsigned GLTextureCache::TextureFor(const Texture* texture) {
    if (!texture) texture = Texture2D::White();
    auto* rt = dynamic_cast<const RenderTexture*>(texture);
    if (rt) {
        auto it = renderTargets_.find(rt);
        // White is a plain texture, so this recursion goes one level deep.
        return it == renderTargets_.end() ? TextureFor(Texture2D::White()) : it->second.color;
    }
    auto* t2 = static_cast<const Texture2D*>(texture);
    GpuTexture& g = textures_[texture];
    // An id of 0 marks an entry the lookup above has just made, whatever its version.
    if (g.id && g.version == texture->Version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    g.version = texture->Version();
    glBindTexture(GL_TEXTURE_2D, g.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t2->width(), t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t2->Data().data());
    bool point = texture->filterMode == FilterMode::Point;
    // Has to follow the upload, since it builds the smaller levels from level 0.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
    GLint wrap = texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// A resize replaces the colour texture, so ask TextureFor again rather than keeping its id. The
// reference itself holds until Forget, as map elements don't move.
GLTarget& GLTextureCache::TargetFor(const RenderTexture& texture) {
    GLTarget& t = renderTargets_[&texture];
    t.Ensure(texture.width(), texture.height(), false, texture.depth());
    return t;
}

const GLTarget* GLTextureCache::FindTarget(const Texture* texture) const {
    auto it = renderTargets_.find(texture);
    return it == renderTargets_.end() ? nullptr : &it->second;
}

void GLTextureCache::Forget(const Texture* texture) {
    if (auto it = textures_.find(texture); it != textures_.end()) {
        glDeleteTextures(1, &it->second.id);
        textures_.erase(it);
    }
    if (auto it = renderTargets_.find(texture); it != renderTargets_.end()) {
        it->second.Release();
        renderTargets_.erase(it);
    }
}

}  // namespace platform
