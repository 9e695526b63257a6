#pragma once
#include <algorithm>

namespace platform {

// What a camera sees through: vertical field of view in degrees, or the half height of an orthographic view.
struct CameraLens {
    float fieldOfView = 60;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;

    static CameraLens Lerp(const CameraLens& a, const CameraLens& b, float t) {
        CameraLens out = t < 0.5f ? a : b;
        out.fieldOfView = a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t;
        out.orthographicSize = a.orthographicSize + (b.orthographicSize - a.orthographicSize) * t;
        out.nearClipPlane = a.nearClipPlane + (b.nearClipPlane - a.nearClipPlane) * t;
        out.farClipPlane = a.farClipPlane + (b.farClipPlane - a.farClipPlane) * t;
        return out;
    }

    template <class V>
    void Fields(V& v) {
        v("fieldOfView", fieldOfView);
        v("orthographicSize", orthographicSize);
        v("nearClipPlane", nearClipPlane);
        v("farClipPlane", farClipPlane);
        v("orthographic", orthographic);
    }
};

}  // namespace platform
