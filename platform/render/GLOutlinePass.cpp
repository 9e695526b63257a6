/*
 * Draws outlines in two rounds over the same list, sharing the stencil buffer. The mask round
 * marks the visible silhouettes with 1 and writes no colour; the fill round draws the widened
 * meshes where that mark is missing. Meshes come from the cache, and each one's placement goes
 * through the batcher's instance upload just before its draw.
 */
#include "platform/render/GLOutlinePass.h"

#include "platform/render/GLBatcher.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

namespace platform {

namespace {

// The GL depth test of a material's zTest code.
GLenum DepthFunction(int code) {
    static const GLenum functions[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                       GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
    // Codes outside 0 to 8 pass the depth test everywhere, as 0 and 8 do; 4 gives GL_LEQUAL.
    return code >= 0 && code <= 8 ? functions[code] : GL_ALWAYS;
}

}  // namespace

GLOutlinePass::GLOutlinePass(GLPrograms& programs, GLMeshCache& meshes, GLBatcher& batcher)
    : programs_(programs), meshes_(meshes), batcher_(batcher) {}

// Every mask first, then every fill: an outline shows outside all outlined silhouettes. Neither writes depth.
int GLOutlinePass::Draw(const RenderFrame& frame, const Matrix4& viewProj, int width, int height, bool stencilCleared) {
    if (frame.outlines.empty()) return 0;
    GLProgram& p = programs_.outline;
    programs_.Bind(p);
    glUniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    // The shader divides by this size to turn pixels into clip units: 3 pixels sideways in a view
    // 1000 wide are 3 / 1000 * 2 = 0.006.
    glUniform2f(p.Loc("uViewport"), static_cast<float>(width), static_cast<float>(height));
    // glClear obeys the stencil mask, so the mask is opened first. A caller passing stencilCleared
    // must have cleared the stencil itself.
    glStencilMask(0xFF);
    if (!stencilCleared) glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    int drawCalls = 0;
    for (bool fill : {false, true}) {
        if (fill) {
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            glEnable(GL_BLEND);
            // The second pair of factors leaves the target's alpha as it was.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        } else {
            glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            // The mark is written only where the depth test passes, so hidden parts leave no mask
            // under a testing zTest.
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        }
        for (const OutlineDraw& d : frame.outlines) {
            if (d.fill != fill) continue;
            GLMesh& g = meshes_.MeshFor(*d.mesh);
            if (!g.indexCount) continue;
            glDepthFunc(DepthFunction(d.zTest));
            // A width of 0 makes the vertex shader skip its push, so the mask keeps the mesh's
            // true shape.
            glUniform1f(p.Loc("uWidth"), fill ? d.width : 0.0f);
            glUniform4f(p.Loc("uColor"), d.color.r, d.color.g, d.color.b, fill ? d.color.a : 0.0f);
            DrawInstance instance{d.model, d.color, Vector4(1, 1, 0, 0)};
            batcher_.UploadInstances({&instance, 1});
            // Bound here, after MeshFor, which leaves no vertex array bound when it uploads.
            glBindVertexArray(g.vao);
            glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, 1);
            ++drawCalls;
        }
    }
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    return drawCalls;
}

}  // namespace platform
