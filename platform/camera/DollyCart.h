#pragma once
#include "platform/camera/DollyPath.h"
#include "platform/core/Component.h"

namespace platform {

// Carries its object along a dolly path: placed at `position` (in `positionUnits`) and turned along the path.
// With a speed it advances by itself each frame (scaled time); otherwise the owner moves it with SetPosition.
class DollyCart : public Component {
public:
    Ref<DollyPath> path;
    float position = 0;
    PathUnits positionUnits = PathUnits::Distance;
    float speed = 0;  // position units per second

    DollyPath* Path() const { return path.Get(); }
    void SetPath(DollyPath* p);
    float Position() const { return position; }
    // Brought onto the path (clamped, or wrapped on a looped one) and applied at once.
    void SetPosition(float p);
    // The path's length in the cart's units (0 without a path).
    float PathLength() const;

    void Start() override;
    void Update() override;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("position", position);
        v("positionUnits", positionUnits);
        v("speed", speed);
    }

private:
    void Apply();
};

}  // namespace platform
