#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class CharacterController;
}  // namespace platform

// Feeds a racer's animator its speed, and its place at the finish.
class BridgeCharacterAnimatorController : public platform::Component {
public:
    static constexpr const char* ANIM_KEY_MOVE = "Speed";
    static constexpr const char* FINISH_KEY = "Finish";

    platform::Ref<platform::Animator> animator;

    template <class V>
    void Fields(V& v) {
        v("animator", animator);
    }

    platform::Animator* Animator() const { return animator.Get(); }

    void Start() override;
    void LateUpdate() override;
    // 1 for the winner, 2 for second place, ...
    void PlayFinish(int place);

private:
    platform::Ref<platform::CharacterController> characterController;
};
