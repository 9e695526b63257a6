/*
 * Draws a frame's loose triangles either in the world, depth-tested and sorted, or as a flat
 * overlay in pixel coordinates. Both ways send all the vertices first, then set up the shared
 * program, then draw each entry as a range of that one buffer. They leave blending off and depth
 * writes on for whatever draws next.
 */
#include "platform/render/GLDynamicPass.h"

#include "platform/render/GLPrograms.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

GLDynamicPass::GLDynamicPass(GLPrograms& programs, GLTextureCache& textures)
    : programs_(programs), textures_(textures) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    // Each attribute pointer records the buffer bound at that moment, so this must come first.
    // Upload later resizes the same buffer object, which keeps the vertex array valid.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(DynamicVertex),
                          reinterpret_cast<void*>(offsetof(DynamicVertex, color)));
    glBindVertexArray(0);
}

GLDynamicPass::~GLDynamicPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GLDynamicPass::Upload(const RenderFrame& frame) {
    size_t bytes = frame.vertices.size() * sizeof(DynamicVertex);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    if (bytes > capacity_) {
        // At least doubles the store, so a slowly growing frame doesn't reallocate every time.
        capacity_ = std::max(bytes, capacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), frame.vertices.data());
}

void GLDynamicPass::UseProgram(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view, bool fog) {
    GLProgram& p = programs_.dynamic;
    programs_.Bind(p);
    glUniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniformMatrix4fv(p.Loc("uView"), 1, GL_FALSE, &view[0][0]);
    glUniform1i(p.Loc("uTex"), 0);
    // Uniforms keep their values in the program, and an overlay may have ended on a grey draw.
    glUniform1i(p.Loc("uGray"), 0);
    p.SetFog(frame);
    // Has to follow SetFog, so that it overrides the frame's own fog setting.
    if (!fog) glUniform1i(p.Loc("uFog"), 0);
    glBindVertexArray(vao_);
    // Either winding is drawn, so flat shapes show from both sides.
    glDisable(GL_CULL_FACE);
}

int GLDynamicPass::DrawWorld(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view) {
    if (frame.dynamic.empty()) return 0;
    Upload(frame);
    UseProgram(frame, viewProj, view, true);
    glEnable(GL_DEPTH_TEST);
    // Sorts pointers, leaving the frame itself untouched.
    std::vector<const DynamicDraw*> order;
    order.reserve(frame.dynamic.size());
    for (const DynamicDraw& d : frame.dynamic)
        order.push_back(&d);
    // Opaque first, then transparent far to near.
    std::stable_sort(order.begin(), order.end(), [](const DynamicDraw* a, const DynamicDraw* b) {
        // Opaque A, transparent at 3, transparent at 9, opaque B come out as A, B, 9, 3. Opaque
        // draws and equal distances keep their given order, as the sort is stable.
        if (a->transparent != b->transparent) return !a->transparent;
        return a->transparent && a->sortDistance > b->sortDistance;
    });
    bool blending = false;
    int drawCalls = 0;
    for (const DynamicDraw* d : order) {
        // After the sort no opaque draw follows a transparent one, so one switch is enough.
        // Transparent draws are still depth-tested but don't write depth, so they can't hide one
        // another.
        if (d->transparent && !blending) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
            blending = true;
        }
        glBindTexture(GL_TEXTURE_2D, textures_.TextureFor(d->texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d->first), static_cast<GLsizei>(d->count));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    // A later glClear of the depth buffer would do nothing with depth writes off.
    glDepthMask(GL_TRUE);
    return drawCalls;
}

int GLDynamicPass::DrawOverlay(const RenderFrame& overlay, int width, int height) {
    // Cameras may have left a smaller viewport and a scissor box; the overlay covers the whole
    // frame.
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colour blends over the world; the frame's alpha stays opaque for screenshots.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Upload(overlay);
    // One unit is one pixel, with the origin at the bottom left: in an 800 pixel wide frame, x =
    // 400 lands in the middle.
    Matrix4 screen = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
    UseProgram(overlay, screen, Matrix4(1.0f), false);
    glActiveTexture(GL_TEXTURE0);
    int gray = 0, drawCalls = 0;
    for (const DynamicDraw& d : overlay.dynamic) {
        // gray starts at the 0 that UseProgram set, so the uniform is sent only on a change:
        // plain, grey, grey, plain sends it twice. Draws run in list order, so later ones cover
        // earlier ones.
        if ((d.grayscale ? 1 : 0) != gray) {
            gray = d.grayscale ? 1 : 0;
            glUniform1i(programs_.dynamic.Loc("uGray"), gray);
        }
        glBindTexture(GL_TEXTURE_2D, textures_.TextureFor(d.texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(d.first), static_cast<GLsizei>(d.count));
        ++drawCalls;
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    return drawCalls;
}

}  // namespace platform
