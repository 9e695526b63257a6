#pragma once
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/FieldIO.h"
#include "platform/core/Geometry.h"

#include <array>
#include <vector>

namespace platform {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

template <>
struct EnumNames<CameraClearFlags> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, CameraClearFlags> values[] = {{"Skybox", CameraClearFlags::Skybox},
                                                                          {"SolidColor", CameraClearFlags::SolidColor},
                                                                          {"Depth", CameraClearFlags::Depth},
                                                                          {"Nothing", CameraClearFlags::Nothing}};
};

// A view of the world: perspective or orthographic, drawing the layers of its mask to the screen or into a render
// texture. Screen points are pixels from the bottom-left corner; viewport points run 0..1 the same way, z being
// the distance in front of the camera.
class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;  // cameras draw in ascending depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;      // bit per layer
    Vector4 rect{0, 0, 1, 1};  // normalised viewport: x, y, width, height
    RenderTexture* targetTexture = nullptr;

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographic", orthographic);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("depth", depth);
        v("clearFlags", clearFlags);
        v("backgroundColor", backgroundColor);
        v("cullingMask", cullingMask);
        v("rect", rect);
    }

    // The enabled camera tagged "MainCamera" (nullptr without one).
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // World to the camera's own space in GL's convention (looking down -z): the game's z is flipped.
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Ray ScreenPointToRay(const Vector3& screenPoint) const;
    Ray ViewportPointToRay(const Vector3& viewportPoint) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;

    // Whether a world box touches the view volume.
    bool CanSee(const Bounds& bounds) const;
    // The six planes (inward normals, as Vector4 n·p + d) of the view volume, refreshed by UpdateFrustum.
    void UpdateFrustum();
    bool TestFrustum(const Bounds& bounds) const;
    // Whether a world box, pushed a length along the light's direction, touches the view volume cut off at a
    // distance: whether its shadow may fall on anything in view.
    bool TestShadowReach(const Bounds& bounds, const Vector3& lightDirection, float length, float distance) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;

private:
    void Unregister();
    std::array<Vector4, 6> planes_{};
    bool registered_ = false;
};

}  // namespace platform
