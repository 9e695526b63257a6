/*
 * Renders the depth of shadow casters as seen from the sun into a square map ahead of the camera.
 * Render fits the light's box, gathers the casters that can reach it in the shared batcher and
 * draws them with the depth programs. The matrix and the map stay in members after the call, and
 * they belong together: shadows are looked up in the map with that same matrix.
 */
#include "platform/render/GLShadowPass.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipVolume.h"
#include "platform/render/GLBatcher.h"
#include "platform/render/GLMeshCache.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace platform {

GLShadowPass::GLShadowPass(GLPrograms& programs, GLMeshCache& meshes, GLBatcher& batcher)
    : programs_(programs), meshes_(meshes), batcher_(batcher) {}

GLShadowPass::~GLShadowPass() {
    map_.Release();
}

// Provides a small map where none exists yet; an existing one keeps its size.
void GLShadowPass::EnsureMap() {
    if (!map_.fbo) map_.Ensure(256, 256, true);
}

int GLShadowPass::Render(const Camera& camera, const RenderFrame& frame) {
    int size = std::max(frame.shadowMapSize, 256);
    map_.Ensure(size, size, true);
    // A shadow distance of 40 gives a radius of 20 around a point 20 ahead, so the square reaches
    // from the camera to 40 ahead. The distance must be above zero, as the radius is divided by
    // later.
    float radius = frame.shadowDistance * 0.5f;
    Vector3 center = camera.transform()->position() + camera.transform()->forward() * radius;
    Vector3 dir = glm::normalize(frame.sunDirection);
    // lookAt fails when up runs along the view direction, so a nearly vertical sun takes z as up.
    Vector3 up = std::abs(dir.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Snap the centre to shadow texels so edges don't crawl as the camera moves.
    Matrix4 lightView = glm::lookAt(Vector3(0), dir, up);
    // A square 40 wide on a 2048 map has texels of about 0.02. The view used for snapping starts
    // at the origin, so the grid stays put while the camera moves.
    float texel = 2 * radius / size;
    Vector3 lc = Vector3(lightView * Vector4(center, 1));
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    center = Vector3(glm::inverse(lightView) * Vector4(lc, 1));
    // The light stands 4 radii back and sees 8 deep, which puts the centre in the middle: for a
    // radius of 20, 80 back and 160 deep.
    lightView = glm::lookAt(center - dir * radius * 4.0f, center, up);
    Matrix4 lightProj = glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 8.0f);
    lightViewProj_ = lightProj * lightView;
    const Matrix4& lightViewProj = lightViewProj_;

    // Only casters within the shadowed square around the view.
    batcher_.Begin();
    ClipVolume clip(lightViewProj);
    for (size_t i = 0; i < frame.BatchCount(); ++i) {
        const MeshBatch& b = frame.batches[i];
        if (!b.castShadows || b.shader == ShaderKind::Transparent || b.instances.empty()) continue;
        std::vector<DrawInstance>& placed = batcher_.BatchInstances();
        // The list is reused from batch to batch, so it is emptied first.
        placed.clear();
        float meshRadius = GLBatcher::MeshRadius(*b.mesh);
        for (const DrawInstance& inst : b.instances) {
            Vector4 c = lightViewProj * inst.model[3];
            // A caster centred just outside can still reach in: a placed radius of 2 with a map
            // radius of 20 widens the limit to 1.1. The projection is orthographic, so w stays 1
            // and needs no division.
            float margin = 1 + GLBatcher::PlacedRadius(inst, meshRadius) / radius;
            if (std::abs(c.x) <= margin && std::abs(c.y) <= margin) placed.push_back(inst);
        }
        batcher_.Add(i, *b.mesh, clip);
    }
    batcher_.Prepare(frame, meshes_);

    glBindFramebuffer(GL_FRAMEBUFFER, map_.fbo);
    glViewport(0, 0, size, size);
    // glClear obeys both the scissor and the depth mask. The map is cleared even when there is
    // nothing to draw, or the last frame's shadows would stay.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The light's view does not flip z, so this culls the faces turned to the sun: the map keeps the far sides,
    // which spares lit faces their own shadow and half the fill. Cubes keep the same faces by mirroring.
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    for (GLProgram* p : {&programs_.depth[0], &programs_.depth[GLPrograms::kCopiesVariant]}) {
        programs_.Bind(*p);
        glUniformMatrix4fv(p->Loc("uLightViewProj"), 1, GL_FALSE, &lightViewProj[0][0]);
        // With w = 0 this is a direction, the way the light travels, so mirrored cubes show the
        // faces turned away from the sun.
        glUniform4f(p->Loc("uEye"), dir.x, dir.y, dir.z, 0);
        glUniform1i(p->Loc("uInstances"), 2);
    }
    batcher_.BindInstances();
    // The mirroring last set on each program.
    int mirror[2] = {-1, -1};
    int drawCalls = 0;
    for (const PassDraw& d : batcher_.Draws()) {
        int variant = d.copies ? GLPrograms::kCopiesVariant : 0;
        GLProgram& p = programs_.depth[variant];
        programs_.Use(p);
        if (mirror[variant] != (d.mirror ? 1 : 0)) glUniform1i(p.Loc("uMirrorBox"), mirror[variant] = d.mirror ? 1 : 0);
        drawCalls += batcher_.Draw(p, d);
    }
    // Left on, the offset would shift the depth of later passes. The map's framebuffer and
    // viewport stay set, so the caller has to set its own.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
    return drawCalls;
}

}  // namespace platform
