/*
 * Raises a water surface in step with how many shutter buildings are built, and frees the held
 * objects once none is left unbuilt. Awake holds the objects; Start then either opens the dam at
 * once or subscribes to each unbuilt shutter, whose OnBuilt event leads to CheckBuilt. Each check
 * counts the shutters afresh, so no progress is stored.
 */
#include "world/buildings/DumConstruction.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "world/buildings/Building.h"

BLOCKYARD_REGISTER(DumConstruction);

void DumConstruction::Awake() {
    HoldObjects(true);
}

void DumConstruction::Start() {
    if (!buildByDefault) {
        initialTime = platform::Time::time();
        bool anyUnbuilt = false;
        for (const auto& shutter : shutters) {
            IBuildableConstruction* construction = shutter ? shutter->BuildableConstruction() : nullptr;
            if (!construction || construction->IsBuilt()) continue;
            anyUnbuilt = true;
            shutterSubscriptions.push_back(construction->OnBuilt().Subscribe([this] { CheckBuilt(); }));
        }
        // With nothing to wait for (no shutters, none with a construction, or all built already)
        // control falls through to OpenAtOnce, as it does for buildByDefault.
        if (anyUnbuilt) {
            SetWaterLevel(true);
            return;
        }
    }
    OpenAtOnce();
}

// Held objects: a lockable one is locked under the dam's vote, any other is switched off.
void DumConstruction::HoldObjects(bool hold) {
    for (const auto& object : objectsToActivate) {
        if (!object) continue;
        if (auto* lockable = object->GetComponent<ILockable>())
            lockable->IsLocked().SetValue(hold, this);
        else
            object->SetActive(!hold);
    }
}

void DumConstruction::SetWaterLevel(bool immediately) {
    int total = 0;
    int built = 0;
    for (const auto& shutter : shutters) {
        IBuildableConstruction* construction = shutter ? shutter->BuildableConstruction() : nullptr;
        if (!construction) continue;
        ++total;
        if (construction->IsBuilt()) ++built;
    }
    if (!waterTransform || !startAnchor || !finishAnchor) return;
    platform::Vector3 start = startAnchor->position();
    platform::Vector3 finish = finishAnchor->position();
    // Two of four shutters built give 0.5, halfway between the anchors; with no countable shutter
    // the share is 1, the finish level.
    float share = total > 0 ? static_cast<float>(built) / static_cast<float>(total) : 1.0f;
    platform::Vector3 target = start + (finish - start) * share;
    // A lift still running for the previous shutter would keep moving the water towards the old
    // target.
    platform::Tweens::Kill(waterTransform.Get());
    if (immediately)
        waterTransform->SetPosition(target);
    else
        platform::Tweens::MoveTo(waterTransform.Get(), target, timeToLift);
}

void DumConstruction::CheckBuilt() {
    bool allBuilt = true;
    for (const auto& shutter : shutters) {
        IBuildableConstruction* construction = shutter ? shutter->BuildableConstruction() : nullptr;
        if (construction && !construction->IsBuilt()) allBuilt = false;
    }
    if (allBuilt) {
        if (selfCollider) selfCollider->SetActive(false);
        HoldObjects(false);
        // Shutters completed within 2 seconds of Start put the water straight at the finish; later
        // ones let it glide there over timeToLift.
        if (platform::Time::time() - initialTime < OPEN_AT_ONCE_TIME) {
            OpenAtOnce();
            return;
        }
    }
    SetWaterLevel(false);
}

void DumConstruction::OpenAtOnce() {
    if (waterTransform) {
        platform::Tweens::Kill(waterTransform.Get());
        if (finishAnchor) waterTransform->SetPosition(finishAnchor->position());
    }
    if (selfCollider) selfCollider->SetActive(false);
    HoldObjects(false);
}
