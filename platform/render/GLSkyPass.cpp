/*
 * Draws the frame's sky from three material colours and an inverse of the camera matrices that
 * keeps only rotation. The frame's skybox must not be null.
 */
#include "platform/render/GLSkyPass.h"

#include "platform/render/Camera.h"
#include "platform/render/GLPrograms.h"
#include "platform/render/RenderFrame.h"

#include <epoxy/gl.h>

namespace platform {

GLSkyPass::GLSkyPass(GLPrograms& programs) : programs_(programs) {
    glGenVertexArrays(1, &emptyVao_);
}

GLSkyPass::~GLSkyPass() {
    glDeleteVertexArrays(1, &emptyVao_);
}

int GLSkyPass::Draw(const Camera& camera, const RenderFrame& frame) {
    const Material* sky = frame.skybox;
    Color top = sky->HasProperty("_TopColor") ? sky->GetColor("_TopColor") : sky->color;
    Color horizon = sky->HasProperty("_HorizonColor") ? sky->GetColor("_HorizonColor") : top;
    // Each missing colour takes the one above it: with only _TopColor set, all three are the same.
    Color bottom = sky->HasProperty("_BottomColor") ? sky->GetColor("_BottomColor") : horizon;
    GLProgram& p = programs_.sky;
    programs_.Bind(p);
    // Direction only: the sky sits at infinity.
    Matrix4 view = camera.worldToCameraMatrix();
    view[3] = Vector4(0, 0, 0, 1);
    Matrix4 inv = glm::inverse(camera.projectionMatrix() * view);
    glUniformMatrix4fv(p.Loc("uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    p.SetRgb("uTop", top);
    p.SetRgb("uHorizon", horizon);
    p.SetRgb("uBottom", bottom);
    glEnable(GL_DEPTH_TEST);
    // A depth buffer cleared to 1 equals the far plane, so a strict less-than would reject the
    // sky.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // Core contexts refuse to draw without a vertex array bound, even when the shader reads no
    // attributes.
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Depth clears obey this mask too, so it can't stay off.
    glDepthMask(GL_TRUE);
    return 1;
}

}  // namespace platform
