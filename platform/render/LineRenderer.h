#pragma once
#include "platform/core/Color.h"
#include "platform/render/Renderer.h"
#include "platform/tween/AnimationCurve.h"

#include <span>
#include <vector>

namespace platform {

// A ribbon through points that turns to face the camera: its width along the line (0 at the first point, 1 at the
// last) is widthCurve × widthMultiplier, its colour blends from startColor to endColor and is tinted by the
// material, whose main texture runs along the line. Points are in world space, or the object's space when
// useWorldSpace is off. Alpha blended when the material is transparent.
class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    AnimationCurve widthCurve = AnimationCurve::Constant(0, 1, 1);
    float widthMultiplier = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("positions", positions_);
        v("useWorldSpace", useWorldSpace);
        v("loop", loop);
        v("widthCurve", widthCurve);
        v("widthMultiplier", widthMultiplier);
        v("startColor", startColor);
        v("endColor", endColor);
    }

    int positionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(static_cast<size_t>(std::max(count, 0)), Vector3(0)); }
    // Out of range indices log an error and change nothing (read the origin).
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::span<const Vector3> positions) { positions_.assign(positions.begin(), positions.end()); }
    void SetWidth(float start, float end) { widthCurve = AnimationCurve::Linear(0, start, 1, end); }

    Bounds bounds() const override;
    void Collect(RenderFrame& frame, const Camera& camera) override;

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> positions_;
};

}  // namespace platform
