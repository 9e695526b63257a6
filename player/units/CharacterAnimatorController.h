#pragma once
#include "frame/flags/TokenBool.h"
#include "platform/anim/AnimatorSlot.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "player/units/IUnitAnimatorController.h"
#include "progression/boosts/IAnimatorAspectTarget.h"

#include <vector>

class CharacterAnimatorModuleBase;
namespace platform {
class CharacterController;
class Template;
}  // namespace platform

// Feeds a character's state machine ("Speed" every frame, "Hang", "Sit", "Die", "Respawn") and swaps between
// the character's own state machine and the one of the highest wanted mount.
class CharacterAnimatorController : public platform::Component,
                                    public IUnitAnimatorController,
                                    public IAnimatorAspectTarget {
public:
    // One requested mount module template and its instance under the character.
    struct ModuleController {
        platform::Template* ModulePrefab = nullptr;
        platform::Ref<CharacterAnimatorModuleBase> ModuleInstance;
        int layerOrder = 0;
        bool IsActive = false;
        bool TargetActivity = false;
    };

    platform::Ref<platform::Animator> singleAnimator;
    float moveSmoothTime = 0.1f;

    template <class V>
    void Fields(V& v) {
        v("singleAnimator", singleAnimator);
        v("moveSmoothTime", moveSmoothTime);
    }

    TokenBool HideMounts{false, TokenBool::ResultCalculationType::OR};

    void Awake() override;
    void LateUpdate() override;

    platform::Animator* ActiveAnimator() const override { return slot.Active(); }
    platform::Event<platform::Animator*>& OnChangeActiveAnimator() override { return slot.changed(); }
    CharacterAnimatorModuleBase* ActiveModule() const;
    const std::vector<ModuleController>& Modules() const { return modules; }
    float SmoothedSpeed() const { return velocitySmooth; }

    bool Hang() const;
    void SetHang(bool value);
    bool Sit() const;
    void SetSit(bool value);
    void PlayDie();
    void PlayRespawn();

    // Wants the mount module of that template; the highest layer order among wanted ones is active.
    void ActivateModule(platform::Template* modulePrefab) override;
    void DeactivateModule(platform::Template* modulePrefab) override;
    void ChangeActiveAnimator(platform::Animator* resultAnimator);
    void ResetSingleAnimator();
    void RefreshModules();

private:
    bool GetBoolParameter(int id) const;
    void SetBoolParameter(int id, bool value);
    void StopModuleRoutines();
    platform::Routine HoldModuleOff(platform::Ref<CharacterAnimatorModuleBase> instance);
    platform::Routine ReEnableSingleAnimator();

    platform::Ref<platform::CharacterController> characterController;
    std::vector<ModuleController> modules;
    platform::RoutineHandle reEnableRoutine;
    platform::RoutineHandle moduleRoutine;
    float velocitySmooth = 0;
    float velocitySmoothVelocity = 0;
    platform::AnimatorSlot slot;
    platform::Subscription hideMountsSubscription;
};
