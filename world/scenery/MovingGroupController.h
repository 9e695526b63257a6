#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/tween/AnimationCurve.h"
#include "world/scenery/MovingGroup.h"

#include <vector>

// Keeps swimming groups (schools of fish) around the player: each kind keeps GroupsOnScreen groups out, each
// placed just outside the camera's view, swimming straight ahead, and back to the object pool once it has left the
// view and keeps moving away.
class MovingGroupController : public platform::Component {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    struct GroupInfo {
        int GroupsOnScreen = 0;
        Vector2 XOfsset{15, 20};
        Vector2 ZOfsset{15, 20};
        Vector2 YBorder{3, 6};
        Vector2 Speed{2, 4};
        Vector2 LookAtOffset{-30, 30};
        std::vector<platform::Template*> AvailableGroups;
        std::vector<platform::Ref<MovingGroup>> CurrentGroups;

        template <class V>
        void Fields(V& v) {
            v("GroupsOnScreen", GroupsOnScreen);
            v("XOfsset", XOfsset);
            v("ZOfsset", ZOfsset);
            v("YBorder", YBorder);
            v("Speed", Speed);
            v("LookAtOffset", LookAtOffset);
            v("AvailableGroups", AvailableGroups);
        }
    };

    platform::Ref<platform::Transform> characterTransform;
    std::vector<GroupInfo> groups;
    platform::AnimationCurve viewOffsetCurve = platform::AnimationCurve::Linear(0, 0.3f, 1, 1);
    platform::Ref<platform::Camera> mainCamera;
    float destroyTimer = 1;
    float destroyDelay = 1;

    template <class V>
    void Fields(V& v) {
        v("characterTransform", characterTransform);
        v("groups", groups);
        v("viewOffsetCurve", viewOffsetCurve);
        v("destroyDelay", destroyDelay);
    }

    void Start() override;
    void FixedUpdate() override;

    // Takes a group of the kind from the pool outside the view, turned toward the player; false when none fits.
    bool CreateMovingGroup(GroupInfo& info);
    void TryDestroyGroups();
    // A point just outside the view at a drawn height; false when the view's rays miss the water plane.
    bool GetWorldPosOutScreen(const GroupInfo& info, Vector3& position) const;
    // A point on one of the view's four edges (drawn evenly).
    static Vector2 FindPosOutScreen();
    Vector3 WorldPosWithOffset(const Vector2& edge, const Vector3& hit, const Vector3& direction,
                               const GroupInfo& info) const;
    bool IsOutOfRange(const Vector3& position) const;
    static float GetRandomValue(const Vector2& range);

private:
    bool Ready() const { return mainCamera && characterTransform; }
};
