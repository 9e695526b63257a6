/*
 * Draws either the opaque or the blended mesh batches of a frame for one camera. Draw first
 * gathers the matching batches in the shared batcher, then sets the camera, sun, shadow and fog
 * values on the four mesh programs, and last walks the batcher's draws, choosing a program for
 * each and sending only the state that changed. The batcher holds one pass at a time, so
 * gathering, preparing and drawing have to stay together.
 */
#include "platform/render/GLMeshPass.h"

#include "platform/render/ClipVolume.h"
#include "platform/render/GLBatcher.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/GLTarget.h"
#include "platform/render/GLTextureCache.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

namespace platform {

namespace {

// Uniforms last set on a program during a pass.
struct PassState {
    // -1 matches neither 0 nor 1, so the first draw with a program sends its values.
    int lit = -1, receive = -1, mirror = -1;
};

}  // namespace

GLMeshPass::GLMeshPass(GLPrograms& programs, GLMeshCache& meshes, GLTextureCache& textures, GLBatcher& batcher)
    : programs_(programs), meshes_(meshes), textures_(textures), batcher_(batcher) {}

int GLMeshPass::Draw(const RenderFrame& frame, const Matrix4& viewProj, const Matrix4& view,
                     const Matrix4& lightViewProj, const Vector4& eye, const GLTarget& shadowMap, bool shadows,
                     bool transparentPass) {
    batcher_.Begin();
    ClipVolume clip(viewProj);
    for (size_t i = 0; i < frame.BatchCount(); ++i) {
        const MeshBatch& b = frame.batches[i];
        // A faded batch counts as blended whatever its shader, so it moves from the opaque pass to
        // the transparent one.
        const bool blended = b.shader == ShaderKind::Transparent || b.faded;
        if (blended != transparentPass || b.instances.empty() || b.shadowOnly) continue;
        if (b.shader == ShaderKind::Skybox) continue;
        batcher_.BatchInstances().assign(b.instances.begin(), b.instances.end());
        // The index goes along so that a draw can find its batch in the same frame again.
        batcher_.Add(i, *b.mesh, clip);
    }
    if (batcher_.Draws().empty()) return 0;
    batcher_.Prepare(frame, meshes_);

    // The direction must not be zero, as it can't be normalised then.
    Vector3 sunDir = glm::normalize(frame.sunDirection);
    // Uniforms belong to a program, so the four variants are filled before it is known which of
    // them the draws use.
    for (GLProgram& p : programs_.mesh) {
        programs_.Bind(p);
        glUniformMatrix4fv(p.Loc("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
        glUniformMatrix4fv(p.Loc("uView"), 1, GL_FALSE, &view[0][0]);
        glUniformMatrix4fv(p.Loc("uLightViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        glUniform3fv(p.Loc("uSunDir"), 1, &sunDir.x);
        p.SetRgb("uSunColor", frame.sunColor);
        p.SetRgb("uAmbient", frame.ambient);
        glUniform1i(p.Loc("uTex"), 0);
        glUniform1i(p.Loc("uShadowMap"), 1);
        glUniform1i(p.Loc("uInstances"), 2);
        // Without a map the width is 0, and the test avoids dividing by it; a 2048 map gives
        // 1/2048.
        glUniform1f(p.Loc("uShadowTexel"), shadowMap.width ? 1.0f / shadowMap.width : 0.0f);
        glUniform1i(p.Loc("uShadowTaps"), frame.shadowMapSize >= 2048 ? 4 : 1);
        glUniform4fv(p.Loc("uEye"), 1, &eye.x);
        p.SetFog(frame);
    }
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap.depth);
    // Unit 0 stays active because the loop below binds the batches' textures to it.
    glActiveTexture(GL_TEXTURE0);
    batcher_.BindInstances();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
    // The view flips z, which keeps what the player sees: front faces run clockwise on screen.
    glFrontFace(GL_CW);
    if (transparentPass) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Blended surfaces are still tested against the opaque depth but don't hide one another.
        glDepthMask(GL_FALSE);
    }
    // State is set only where it changes from one batch to the next.
    PassState states[4];
    unsigned boundTexture = 0;
    int drawCalls = 0;
    for (const PassDraw& d : batcher_.Draws()) {
        const MeshBatch& b = frame.batches[d.batch];
        // Doubles as the index of program and state: a textured batch drawn as copies gives 1 | 2
        // = 3.
        int variant = (d.copies ? GLPrograms::kCopiesVariant : 0) | (b.texture ? GLPrograms::kTexturedVariant : 0);
        GLProgram& p = programs_.mesh[variant];
        PassState& st = states[variant];
        programs_.Use(p);
        int lit = b.shader == ShaderKind::Standard ? 1 : 0, receive = shadows && b.receiveShadows ? 1 : 0;
        if (lit != st.lit) glUniform1i(p.Loc("uLit"), st.lit = lit);
        if (receive != st.receive) glUniform1i(p.Loc("uShadows"), st.receive = receive);
        if (st.mirror != (d.mirror ? 1 : 0)) glUniform1i(p.Loc("uMirrorBox"), st.mirror = d.mirror ? 1 : 0);
        if (b.texture) {
            unsigned texture = textures_.TextureFor(b.texture);
            if (texture != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = texture);
        }
        drawCalls += batcher_.Draw(p, d);
    }
    // Later passes expect these settings, and glClear leaves depth untouched while depth writes
    // are off.
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    return drawCalls;
}

}  // namespace platform
