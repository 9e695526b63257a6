/*
 * Binds a MiningUnit's stage event to the character's look, with tools authored as pairs of a
 * scene object and a config that is matched against the config of the block being mined.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "world/mining/MiningUnit.h"

#include <vector>

namespace platform {
class Animator;
}
class MiningToolConfig;

// The mining pose ("Mine" on the character's animation controller) and the tool model that fits the block.
class MiningUnitVisual : public platform::Component {
public:
    // Configs are compared by pointer, so entries that share one are shown together.
    struct MiningTool {
        platform::Ref<platform::GameObject> Tool;
        ::MiningToolConfig* MiningToolConfig = nullptr;

        template <class V>
        void Fields(V& v) {
            v("Tool", Tool);
            v("MiningToolConfig", MiningToolConfig);
        }
    };

    std::vector<MiningTool> tools;

    template <class V>
    void Fields(V& v) {
        v("tools", tools);
    }

    void Awake() override;
    void Start() override;

    void OnChangeMiningStage(MiningUnit::MiningStage stage);
    void UpdateTool();
    void OnChangeActiveAnimator(platform::Animator* controller);

private:
    platform::Ref<MiningUnit> miningUnit;
    // Replaced when the animator controller reports another active animator; it may be empty, and
    // the pose is then skipped.
    platform::Ref<platform::Animator> animator;
    platform::Subscription stageSubscription;
    platform::Subscription animatorSubscription;
};
