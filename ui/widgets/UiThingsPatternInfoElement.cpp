#include "ui/widgets/UiThingsPatternInfoElement.h"

#include "economy/constructions/ThingsPattern.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "player/units/UserUnit.h"
#include "ui/landscape/IInLandscapeZone.h"
#include "ui/widgets/UiThingCounter.h"

#include <algorithm>

BLOCKYARD_REGISTER(UiThingsPatternInfoElement);

using namespace platform;

bool UiThingsPatternInfoElement::ScaleOptions::ScaleAt(float distance, float* scale) const {
    const float d = distance - StartDistance;
    if (d > Diapason) return false;
    const float t = Diapason > 0 ? std::clamp(d / Diapason, 0.0f, 1.0f) : 0.0f;
    *scale = 1 + t * (EndFactor - 1);
    return true;
}

void UiThingsPatternInfoElement::SetPattern(ThingsPattern* newPattern, LandscapeZoneConfig* newZoneConfig,
                                            bool newDrawInAllZones, Transform* newTargetTransform) {
    pattern = newPattern;
    zoneConfig = newZoneConfig;
    drawInAllZones = newDrawInAllZones;
    targetTransform = newTargetTransform;
    playerLandscapeZone = nullptr;
    playerLandscapeZoneComponent = nullptr;
    if (auto* player = Scene::FindObjectOfType<UserUnit>(true))
        if (auto* zone = player->GetComponent<IInLandscapeZone>()) {
            playerLandscapeZone = zone;
            playerLandscapeZoneComponent = dynamic_cast<Component*>(zone);
        }
    Camera* camera = Camera::main();
    cameraTransform = camera ? camera->transform() : nullptr;
}

void UiThingsPatternInfoElement::SetContent(bool shown) {
    if (content && content->activeSelf() != shown) content->SetActive(shown);
}

bool UiThingsPatternInfoElement::InSiteZone() const {
    // A player without a zone tracker stands in no zone.
    LandscapeZoneConfig* playerZone =
        playerLandscapeZoneComponent ? playerLandscapeZone->CurrentLandscapeZone() : nullptr;
    return playerZone == zoneConfig;
}

void UiThingsPatternInfoElement::LateUpdate() {
    if (!pattern) {
        SetContent(false);
        return;
    }
    if (!drawInAllZones) {
        const bool inZone = InSiteZone();
        SetContent(inZone);
        if (!inZone) return;
    }
    if (!cameraTransform)
        if (Camera* camera = Camera::main()) cameraTransform = camera->transform();
    if (scaleOptions.UseScale && cameraTransform && targetTransform && content) {
        float scale = 1;
        if (!scaleOptions.ScaleAt(glm::distance(cameraTransform->position(), targetTransform->position()), &scale)) {
            SetContent(false);
            return;
        }
        content->transform()->SetLocalScale(Vector3(scale));
    }
    UpdateCounters();
    SetContent(!counters.empty());
}

void UiThingsPatternInfoElement::UpdateCounters() {
    const auto& allowed = pattern->AllowToGrabThings();
    for (const auto& [kind, count] : pattern->RemainsToBringThingCount()) {
        const bool isAllowed = !allowed || allowed->count(kind) > 0;
        UiThingCounter* counter = CounterOf(kind);
        if (!counter) {
            if (count < 1 || !thingCounter) continue;
            Transform* parent = countersRoot ? countersRoot->transform() : transform();
            GameObject* made = Instantiate(thingCounter, parent);
            counter = made ? made->GetComponent<UiThingCounter>() : nullptr;
            if (!counter) {
                if (made) Destroy(made);
                continue;
            }
            counters.emplace_back(kind, counter);
            counter->SetThing(kind);
            counter->SetIsLocked(!isAllowed);
            continue;
        }
        if (count < 1) {
            RemoveCounter(kind);
            continue;
        }
        counter->SetCount(pattern->GetRemainingIncreasedThingsCount(count, kind));
        if (counter->IsLocked() != !isAllowed) counter->SetIsLocked(!isAllowed);
    }
}

UiThingCounter* UiThingsPatternInfoElement::CounterOf(const ThingConfig* kind) {
    for (auto it = counters.begin(); it != counters.end(); ++it)
        if (it->first == kind) {
            if (it->second) return it->second.Get();
            counters.erase(it);  // destroyed from outside
            return nullptr;
        }
    return nullptr;
}

void UiThingsPatternInfoElement::RemoveCounter(const ThingConfig* kind) {
    for (auto it = counters.begin(); it != counters.end(); ++it)
        if (it->first == kind) {
            if (it->second) Destroy(it->second->gameObject());
            counters.erase(it);
            return;
        }
}
