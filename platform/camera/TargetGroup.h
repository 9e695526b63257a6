#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <vector>

namespace platform {

// Several weighted points, each with a radius, that a virtual camera frames as one target. The group's own
// transform stands at the weighted centre of its members (moved each frame by the camera rig).
class TargetGroup : public Component {
public:
    struct Member {
        Ref<Transform> target;
        float weight = 1;
        float radius = 1;
        template <class V>
        void Fields(V& v) {
            v("target", target);
            v("weight", weight);
            v("radius", radius);
        }
    };
    struct Sphere {
        Vector3 center{0};
        float radius = 0;
    };

    std::vector<Member> members;

    void AddMember(Transform* target, float weight, float radius);
    void RemoveMember(const Transform* target);
    int FindMember(const Transform* target) const;  // -1 when absent
    // No member with a live target and a positive weight.
    bool IsEmpty() const;
    // Centre: the weighted mean of the members; radius: the farthest member's edge from it.
    Sphere BoundingSphere() const;
    void UpdateTransform();

    void OnEnable() override;
    void OnDisable() override;

    template <class V>
    void Fields(V& v) {
        v("members", members);
    }
};

}  // namespace platform
