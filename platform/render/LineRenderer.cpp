/*
 * Turns a list of points into camera-facing quads. WorldPoints places the points and closes a
 * loop; Collect measures the distance along them, offsets each point to both sides and adds two
 * triangles per segment between BeginDynamic and EndDynamic. The bounds come from the same points,
 * padded by the line's width.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace platform {

BLOCKYARD_REGISTER(LineRenderer);

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.SetPosition: index {} is out of range ({} positions)", index, positionCount());
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer.GetPosition: index {} is out of range ({} positions)", index, positionCount());
        return Vector3(0);
    }
    return positions_[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> points;
    points.reserve(positions_.size() + 1);
    for (const Vector3& p : positions_)
        points.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
    // Closing two points would only draw the same segment back. The repeated first point gives the
    // closing segment its own share of the length and the colour blend.
    if (loop && points.size() > 2) points.push_back(points.front());
    return points;
}

Bounds LineRenderer::bounds() const {
    float widest = 0;
    for (const Keyframe& k : widthCurve.keys())
        widest = std::max(widest, k.value);
    std::vector<Vector3> points = WorldPoints();
    if (points.empty()) return Renderer::bounds();
    // Half the width reaches out to either side: a widest key of 3 with a multiplier of 2 pads by
    // 3. A negative multiplier only swaps the edges, so its sign is dropped.
    return BoundsOf(points, widest * std::abs(widthMultiplier) * 0.5f);
}

void LineRenderer::Collect(RenderFrame& frame, const Camera& camera) {
    std::vector<Vector3> points = WorldPoints();
    if (points.size() < 2) return;
    std::vector<float> along(points.size(), 0);
    // Segments of length 3 and 1 give 0, 3, 4, so the middle point sits at 0.75 of the line, not
    // at half.
    for (size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::distance(points[i - 1], points[i]);
    // When all points coincide the length is 0; dividing by 1 instead keeps every fraction at 0.
    float total = along.back() > 0 ? along.back() : 1;
    Vector3 eye = camera.transform()->position();
    // Each point gets a left and a right edge across the line, as seen from the camera.
    std::vector<Vector3> left(points.size()), right(points.size());
    std::vector<Color> colors(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        // Inner points use the direction between both neighbours, and the segments on either side
        // share the resulting edge, so bends leave no gap. End points use their single segment.
        Vector3 tangent = points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1];
        Vector3 side = glm::cross(tangent, eye - points[i]);
        float len = glm::length(side);
        // The cross product vanishes when the line runs straight at the eye; a fixed up direction
        // avoids dividing by zero.
        side = len > 1e-6f ? side / len : Vector3(0, 1, 0);
        float t = along[i] / total;
        float half = widthCurve.Evaluate(t) * widthMultiplier * 0.5f;
        left[i] = points[i] + side * half;
        right[i] = points[i] - side * half;
        colors[i] = Color::Lerp(startColor, endColor, t);
    }
    const Material* m = MaterialAt(0);
    frame.BeginDynamic(m->mainTexture, m->IsTransparent(), glm::distance(eye, bounds().center));
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float u0 = along[i] / total, u1 = along[i + 1] / total;
        Color c0 = Tint(colors[i], m->color), c1 = Tint(colors[i + 1], m->color);
        DynamicVertex a{right[i], {u0, 0}, c0}, b{right[i + 1], {u1, 0}, c1};
        DynamicVertex c{left[i + 1], {u1, 1}, c1}, d{left[i], {u0, 1}, c0};
        frame.vertices.insert(frame.vertices.end(), {a, b, c, a, c, d});
    }
    frame.EndDynamic();
}

}  // namespace platform
