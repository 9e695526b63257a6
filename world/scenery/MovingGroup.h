#pragma once
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

#include <vector>

// A swimming group (a school of fish) on its template's object: its look, its speed and how far from the player it
// may swim before it goes back to the pool.
class MovingGroup : public platform::Component {
public:
    enum class GroupType { None = 0, Fish = 10 };

    GroupType type = GroupType::None;
    std::vector<platform::Material*> materialVariations;
    std::vector<platform::Ref<platform::Renderer>> membersRenderers;
    platform::Ref<platform::Animator> groupAnimator;
    std::vector<platform::AnimationClip*> clipVariations;
    float lastDistance = 0;
    float distanceMultiple = 1.05f;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("materialVariations", materialVariations);
        v("membersRenderers", membersRenderers);
        v("groupAnimator", groupAnimator);
        v("clipVariations", clipVariations);
        v("distanceMultiple", distanceMultiple);
    }

    // Picks a look (one for all members with sameVisual, else one each) and a move, and remembers the start.
    void Initialize(float newSpeed, float distance, bool sameVisual);
    // round(value × 10) × 0.1, halves to the even neighbour.
    static float RounfTo1DP(float value);
    // Whether the rounded distance grew since the last check; remembers it.
    bool IsMoveOut(float distance);

    float MaxDistance() const { return maxDistance_; }
    void SetMaxDistance(float d) { maxDistance_ = d; }
    float Speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }

private:
    float maxDistance_ = 0;
    float speed_ = 0;
};

template <>
struct platform::EnumNames<MovingGroup::GroupType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, MovingGroup::GroupType> values[] = {{"None", MovingGroup::GroupType::None},
                                                                                {"Fish", MovingGroup::GroupType::Fish}};
};
