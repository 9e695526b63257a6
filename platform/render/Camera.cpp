/*
 * Keeps the run's list of enabled cameras and its screen size, and converts points between world,
 * viewport and screen space. The conversions build on worldToCameraMatrix and projectionMatrix,
 * computed afresh from the transform and fields on each call. The frustum tests instead read
 * planes_, so UpdateFrustum has to run after the camera moves and before TestFrustum or
 * TestShadowReach; CanSee does this itself.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/RunState.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(Camera);

namespace {
struct Cameras {
    std::vector<Camera*> all;
};
std::vector<Camera*>& Registry() {
    return RunState::Get<Cameras>().all;
}
struct ScreenSize {
    int width = 720;
    int height = 1280;
};
ScreenSize& Size() {
    return RunState::Get<ScreenSize>();
}
}  // namespace

int Screen::width() {
    return Size().width;
}
int Screen::height() {
    return Size().height;
}
void Screen::SetResolution(int width, int height) {
    // At least one pixel each way, so later divisions by the size hold.
    Size().width = std::max(width, 1);
    Size().height = std::max(height, 1);
}

// With several tagged cameras, the one enabled earliest wins, as the list keeps enabling order.
Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

void Camera::OnEnable() {
    // Guards against a second entry in the list.
    if (registered_) return;
    Engine::Current().GetOrAddSystem<RenderSystem>();
    Registry().push_back(this);
    registered_ = true;
}

void Camera::OnDisable() {
    Unregister();
}

// Covers destruction without a prior OnDisable, which would leave a dangling pointer in the list;
// after one, registered_ makes it a no-op.
Camera::~Camera() {
    Unregister();
}

void Camera::Unregister() {
    if (!registered_) return;
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    registered_ = false;
}

int Camera::pixelWidth() const {
    int w = targetTexture ? targetTexture->width() : Screen::width();
    // Adding 0.5 rounds to the nearest pixel: width 720 with rect.z 0.5 gives 360. The minimum of
    // 1 keeps aspect() from dividing by zero.
    return std::max(1, static_cast<int>(w * rect.z + 0.5f));
}

int Camera::pixelHeight() const {
    int h = targetTexture ? targetTexture->height() : Screen::height();
    return std::max(1, static_cast<int>(h * rect.w + 0.5f));
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Rotation and position only: a camera's scale does not change what it sees.
    Transform* t = transform();
    Matrix4 view = glm::mat4_cast(glm::inverse(t->rotation())) * glm::translate(Matrix4(1.0f), -t->position());
    // The flip stands on the left so it acts last, in camera space: a point 5 ahead ends at z =
    // -5.
    return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * view;
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::ViewportPointToRay(const Vector3& viewportPoint) const {
    Matrix4 inv = glm::inverse(viewProjectionMatrix());
    Vector2 ndc(viewportPoint.x * 2 - 1, viewportPoint.y * 2 - 1);
    // Depths -1 and 1 are the near and far planes in clip space, so the ray starts on the near
    // plane, not at the camera.
    Vector4 nearP = inv * Vector4(ndc, -1, 1);
    Vector4 farP = inv * Vector4(ndc, 1, 1);
    Vector3 a = Vector3(nearP) / nearP.w, b = Vector3(farP) / farP.w;
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(const Vector3& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    int fullW = targetTexture ? targetTexture->width() : Screen::width();
    int fullH = targetTexture ? targetTexture->height() : Screen::height();
    // Removes the viewport's offset, then divides by its size: on a 720 wide screen with rect.x
    // and rect.z 0.5, x = 540 gives (540 - 360) / 360 = 0.5.
    return {(screen.x - rect.x * fullW) / pixelWidth(), (screen.y - rect.y * fullH) / pixelHeight(), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    int fullW = targetTexture ? targetTexture->width() : Screen::width();
    int fullH = targetTexture ? targetTexture->height() : Screen::height();
    return {viewport.x * pixelWidth() + rect.x * fullW, viewport.y * pixelHeight() + rect.y * fullH, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    Vector4 clip = projectionMatrix() * view;
    // Only a w near zero is replaced. Behind a perspective camera w is negative, which mirrors x
    // and y, so callers need the sign of the returned z.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    // A point at distance z in front of the camera along the view axis.
    Matrix4 invProj = glm::inverse(projectionMatrix());
    Vector2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    Vector4 p = invProj * Vector4(ndc, -1, 1);
    Vector3 nearView = Vector3(p) / p.w;  // on the near plane, view space (looking down -z)
    Vector3 viewPoint;
    if (orthographic) {
        viewPoint = Vector3(nearView.x, nearView.y, -viewport.z);
    } else {
        // Stretches the near-plane point along its line from the eye: with the near plane at 0.3
        // and z = 3, the scale is 10.
        float scale = viewport.z / -nearView.z;
        viewPoint = nearView * scale;
    }
    return Vector3(glm::inverse(worldToCameraMatrix()) * Vector4(viewPoint, 1));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::UpdateFrustum() {
    // glm stores columns, so after transposing, m[i] is row i of the matrix. Adding a row to the
    // last one or subtracting it gives left, right, bottom, top, near and far in turn.
    Matrix4 m = glm::transpose(viewProjectionMatrix());
    planes_[0] = m[3] + m[0];
    planes_[1] = m[3] - m[0];
    planes_[2] = m[3] + m[1];
    planes_[3] = m[3] - m[1];
    planes_[4] = m[3] + m[2];
    planes_[5] = m[3] - m[2];
    for (Vector4& p : planes_) {
        float len = glm::length(Vector3(p));
        if (len > 0) p /= len;
    }
}

bool Camera::TestFrustum(const Bounds& b) const {
    for (const Vector4& p : planes_) {
        Vector3 n(p);
        // The box's half-size along the plane's normal. A box is rejected only if even its
        // innermost corner lies outside one plane, so some boxes just off the volume's edges still
        // pass.
        float r = glm::dot(b.extents, glm::abs(n));
        if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
}

bool Camera::TestShadowReach(const Bounds& b, const Vector3& lightDirection, float length, float distance) const {
    Vector3 forward = transform()->forward();
    // A plane facing back at the camera, which keeps points up to the given distance ahead.
    Vector4 cut(-forward, glm::dot(forward, transform()->position()) + distance);
    for (int i = 0; i < 7; ++i) {
        const Vector4& p = i < 6 ? planes_[i] : cut;
        Vector3 n(p);
        float r = glm::dot(b.extents, glm::abs(n));
        // The box's innermost reach before and after the push. It changes linearly between the
        // two, so both being negative puts the whole sweep outside this plane.
        float from = glm::dot(n, b.center) + p.w + r, to = from + length * glm::dot(n, lightDirection);
        if (from < 0 && to < 0) return false;
    }
    return true;
}

bool Camera::CanSee(const Bounds& bounds) const {
    const_cast<Camera*>(this)->UpdateFrustum();
    return TestFrustum(bounds);
}

}  // namespace platform
