/*
 * Builds and frees a frame buffer with its textures. Ensure settles the depth format first,
 * returns early when the existing buffer matches, and otherwise releases the old names and builds
 * new ones, so texture names read earlier are stale after a rebuild. A rebuild also leaves the new
 * frame buffer bound, while an early return leaves the binding alone.
 */
#include "platform/render/GLTarget.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

namespace platform {

// Resetting every field makes a second call do nothing and makes the next Ensure build from
// scratch.
void GLTarget::Release() {
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (color) glDeleteTextures(1, &color);
    if (depth) glDeleteTextures(1, &depth);
    *this = GLTarget();
}

void GLTarget::Ensure(int w, int h, bool depthOnly, int bits) {
    const bool depth16 = !depthOnly && bits <= 16;
    // Requests collapse to two depths before the comparison: for a picture, 8 or 16 gives 16 and
    // 32 gives 24. Comparing the raw request would rebuild a 32-bit target on every call.
    bits = depth16 ? 16 : 24;
    if (fbo && width == w && height == h && depthBits == bits) return;
    Release();
    // Set after Release, which puts size and depth back to their defaults.
    width = w;
    height = h;
    depthBits = bits;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (!depthOnly) {
        glGenTextures(1, &color);
        glBindTexture(GL_TEXTURE_2D, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete for sampling.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    glGenTextures(1, &depth);
    glBindTexture(GL_TEXTURE_2D, depth);
    // Pictures carry a stencil for the outline mask, unless they ask for a 16-bit depth.
    if (depthOnly)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    else if (depth16)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                     nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8,
                     nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The attachment point has to match the format: only the packed one has a stencil part.
    glFramebufferTexture2D(GL_FRAMEBUFFER, depthOnly || depth16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT,
                           GL_TEXTURE_2D, depth, 0);
    if (depthOnly) {
        // A shadow map: hardware comparison with bilinear filtering, four shadow texels per fetch. Set once, at
        // creation: changing a texture that was just drawn into would wait for that drawing to finish.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        // A comparison passes where the reference depth is no farther than the stored one.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // There is no colour attachment, so colour drawing and reading are turned off.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The {}x{} frame buffer is incomplete", width, height);
}

}  // namespace platform
