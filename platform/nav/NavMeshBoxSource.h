#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuildSource.h"

namespace platform {

// Marks a box of the level as geometry for the navigation mesh: its top is walked on (in its area), its sides and
// bottom block. Area 1 ("Not Walkable") blocks without being walked on. Placed by the object's transform.
class NavMeshBoxSource final : public Component {
public:
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    int area = 0;

    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
        v("area", area);
    }

    NavMeshBuildSource BuildSource() const;

    void OnEnable() override;
    void OnDisable() override;

    int sourceIndex_ = -1;  // place in the navigation system's list
};

}  // namespace platform
