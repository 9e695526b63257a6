/*
 * Keeps a list of requested mount modules, sorted by layer order, and lets at most one drive the
 * character. Requests only set a flag; RefreshModules then compares the flags with what is active,
 * switches modules on or off, and falls back to the character's own animator when none is left.
 * Speed, pose and death values go to whichever animator is active at that moment. Two routines
 * delay parts of a swap, and a new swap stops them first.
 */
#include "player/units/CharacterAnimatorController.h"

#include "frame/helpers/MathHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "player/units/CharacterAnimatorModuleBase.h"

#include <algorithm>

BLOCKYARD_REGISTER(CharacterAnimatorController);

using platform::Animator;

namespace {

const int SPEED = Animator::StringToHash("Speed");
const int HANG = Animator::StringToHash("Hang");
const int SIT = Animator::StringToHash("Sit");
const int DIE = Animator::StringToHash("Die");
const int RESPAWN = Animator::StringToHash("Respawn");

// The authored layer order of a module template's root, read before the template is ever instantiated.
int TemplateLayerOrder(const platform::Template* t) {
    if (!t || !t->root.is_object() || !t->root.contains("components")) return 0;
    for (const platform::Json& c : t->root["components"]) {
        if (!c.is_object() || !c.contains("fields")) continue;
        const platform::Json& fields = c["fields"];
        if (fields.is_object() && fields.contains("layerOrder") && fields["layerOrder"].is_number_integer())
            return fields["layerOrder"].get<int>();
    }
    return 0;
}

}  // namespace

void CharacterAnimatorController::Awake() {
    characterController = GetComponent<platform::CharacterController>();
    if (!singleAnimator) singleAnimator = GetComponentInChildren<Animator>(true);
    // Makes the character's own animator active before any mount is requested, so the setters have
    // a target from the start.
    ChangeActiveAnimator(singleAnimator.Get());
    hideMountsSubscription = HideMounts.OnChange.Subscribe([this](bool) { RefreshModules(); });
}

void CharacterAnimatorController::LateUpdate() {
    Animator* active = ActiveAnimator();
    if (!active) return;
    platform::Vector3 v = characterController ? characterController->velocity() : platform::Vector3(0);
    // Only horizontal speed counts, so falling or jumping does not look like running.
    v.y = 0;
    // velocitySmoothVelocity carries the damping state from one frame to the next and must not be
    // reset in between.
    velocitySmooth = MathHelper::SmoothDamp(velocitySmooth, glm::length(v), velocitySmoothVelocity, moveSmoothTime,
                                            platform::Time::deltaTime());
    active->SetFloat(SPEED, velocitySmooth);
}

CharacterAnimatorModuleBase* CharacterAnimatorController::ActiveModule() const {
    for (const ModuleController& m : modules)
        if (m.IsActive) return m.ModuleInstance.Get();
    return nullptr;
}

// The value is read from the active state machine, not cached here; without an animator it is
// false.
bool CharacterAnimatorController::GetBoolParameter(int id) const {
    Animator* active = ActiveAnimator();
    return active && active->GetBool(id);
}

void CharacterAnimatorController::SetBoolParameter(int id, bool value) {
    if (Animator* active = ActiveAnimator()) active->SetBool(id, value);
}

bool CharacterAnimatorController::Hang() const {
    return GetBoolParameter(HANG);
}

void CharacterAnimatorController::SetHang(bool value) {
    SetBoolParameter(HANG, value);
}

bool CharacterAnimatorController::Sit() const {
    return GetBoolParameter(SIT);
}

void CharacterAnimatorController::SetSit(bool value) {
    SetBoolParameter(SIT, value);
}

void CharacterAnimatorController::PlayDie() {
    SetBoolParameter(DIE, true);
}

void CharacterAnimatorController::PlayRespawn() {
    Animator* active = ActiveAnimator();
    if (!active) return;
    // PlayDie leaves the flag set, so it is cleared before the respawn state is played. RESPAWN is
    // used as a state here, while the other hashes name parameters.
    active->SetBool(DIE, false);
    active->Play(RESPAWN, -1, 0);
}

void CharacterAnimatorController::ActivateModule(platform::Template* modulePrefab) {
    if (!modulePrefab) return;
    // A pending restart would switch the character's own animator back on after the mount has
    // taken over.
    if (reEnableRoutine) StopRoutine(reEnableRoutine);
    // Each template has one entry, which stays in the list after deactivation so that its instance
    // can be reused.
    for (ModuleController& m : modules) {
        if (m.ModulePrefab != modulePrefab) continue;
        m.TargetActivity = true;
        RefreshModules();
        return;
    }
    ModuleController entry;
    entry.ModulePrefab = modulePrefab;
    entry.layerOrder = TemplateLayerOrder(modulePrefab);
    entry.TargetActivity = true;
    modules.push_back(std::move(entry));
    // Highest order first, so the first wanted entry in the list wins. Equal orders keep the order
    // of their first request.
    std::stable_sort(modules.begin(), modules.end(),
                     [](const ModuleController& a, const ModuleController& b) { return a.layerOrder > b.layerOrder; });
    RefreshModules();
}

// A template that was never requested is ignored.
void CharacterAnimatorController::DeactivateModule(platform::Template* modulePrefab) {
    for (ModuleController& m : modules) {
        if (m.ModulePrefab != modulePrefab) continue;
        m.TargetActivity = false;
        RefreshModules();
        return;
    }
}

void CharacterAnimatorController::ChangeActiveAnimator(Animator* resultAnimator) {
    slot.Change(resultAnimator);
}

// A leftover HoldModuleOff would switch a dropped module back on two frames later, so every swap
// has to come through here.
void CharacterAnimatorController::StopModuleRoutines() {
    if (reEnableRoutine) StopRoutine(reEnableRoutine);
    if (moduleRoutine) StopRoutine(moduleRoutine);
}

platform::Routine CharacterAnimatorController::HoldModuleOff(platform::Ref<CharacterAnimatorModuleBase> instance) {
    if (instance) instance->gameObject()->SetActive(false);
    co_await platform::Frames{2};
    // The instance may have been destroyed during the wait, so it is checked again.
    if (instance) instance->gameObject()->SetActive(true);
}

platform::Routine CharacterAnimatorController::ReEnableSingleAnimator() {
    co_await platform::EndOfFrame{};
    if (singleAnimator) singleAnimator->SetEnabled(false);
    co_await platform::Seconds{0.25};
    if (singleAnimator) singleAnimator->SetEnabled(true);
}

// Walks from the highest order down and activates the first wanted entry. With orders 10 and 5
// both requested, 10 is active; once 10 is deactivated, the same pass switches it off and 5 on.
void CharacterAnimatorController::RefreshModules() {
    bool found = false;
    for (ModuleController& m : modules) {
        // HideMounts leaves TargetActivity alone, so the same mount returns when hiding ends.
        const bool wanted = m.TargetActivity && !found && !HideMounts.Value();
        if (wanted == m.IsActive) {
            if (wanted) found = true;
            continue;
        }
        if (wanted) {
            m.IsActive = true;
            // Instantiated on first activation only; later activations reuse the instance.
            if (!m.ModuleInstance) {
                platform::GameObject* go = platform::Instantiate(m.ModulePrefab, transform());
                m.ModuleInstance = go ? go->GetComponent<CharacterAnimatorModuleBase>() : nullptr;
                if (!m.ModuleInstance) {
                    platform::Log::Error("CharacterAnimatorController: a mount module template has no module");
                    if (go) platform::Destroy(go);
                    // found stays false, so a lower entry can still take over, and this template
                    // is tried again on the next refresh.
                    m.IsActive = false;
                    continue;
                }
            }
            StopModuleRoutines();
            // On an inactive or disabled component the module is still activated, only without the
            // hold.
            if (isActiveAndEnabled()) moduleRoutine = StartRoutine(HoldModuleOff(m.ModuleInstance));
            CharacterAnimatorModuleBase* instance = m.ModuleInstance.Get();
            // Without an own animator there is no rider to attach, and the module is activated
            // alone.
            instance->Activate(singleAnimator ? singleAnimator->transform() : nullptr);
            ChangeActiveAnimator(instance->MountedAnimator());
            found = true;
        } else {
            m.IsActive = false;
            if (m.ModuleInstance) m.ModuleInstance->Deactivate();
        }
    }
    if (!found) ResetSingleAnimator();
}

// Runs after every refresh that ends with no active module, even if none was active before, and
// restarts the character's animator each time.
void CharacterAnimatorController::ResetSingleAnimator() {
    Animator* own = singleAnimator.Get();
    if (own) {
        own->SetEnabled(false);
        own->transform()->SetLocalRotation(platform::IdentityRotation());
    }
    StopModuleRoutines();
    if (isActiveAndEnabled()) reEnableRoutine = StartRoutine(ReEnableSingleAnimator());
    // An animator on this very object cannot be parented to itself. Any other is taken back from
    // the mount's anchor, where Deactivate leaves it.
    if (own && own->gameObject() != gameObject()) {
        own->transform()->SetParent(transform(), false);
        own->transform()->SetLocalPosition(platform::Vector3(0));
        own->transform()->SetLocalRotation(platform::IdentityRotation());
    }
    ChangeActiveAnimator(own);
}
