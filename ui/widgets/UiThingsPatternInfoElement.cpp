#include "ui/widgets/UiThingsPatternInfoElement.h"

#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/IPlayerUnit.h"
#include "ui/widgets/IThingsToBring.h"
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

void UiThingsPatternInfoElement::SetPattern(IThingsToBring* newPattern, LandscapeZoneConfig* newZoneConfig,
                                            bool newDrawInAllZones, Transform* newTargetTransform) {
    pattern = newPattern;
    zoneConfig = newZoneConfig;
    drawInAllZones = newDrawInAllZones;
    targetTransform = newTargetTransform;
    playerLandscapeZone = nullptr;
    if (auto* player = InGameContext::Find<IPlayerUnit>())
        playerLandscapeZone = player->GetTransform()->gameObject()->GetComponent<IInLandscapeZone>();
    Camera* camera = Camera::main();
    cameraTransform = camera ? camera->transform() : nullptr;
}

void UiThingsPatternInfoElement::SetContent(bool shown) {
    if (content && content->activeSelf() != shown) content->SetActive(shown);
}

bool UiThingsPatternInfoElement::InSiteZone() const {
    // A player without a zone tracker stands in no zone.
    LandscapeZoneConfig* playerZone = playerLandscapeZone ? playerLandscapeZone->CurrentLandscapeZone() : nullptr;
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
    pattern->VisitThingsToBring([this](const ThingToBring& need) {
        UiThingCounter* counter = CounterOf(need.kind);
        if (!counter) {
            if (need.emptyNodes < 1 || !thingCounter) return;
            Transform* parent = countersRoot ? countersRoot->transform() : transform();
            GameObject* made = Instantiate(thingCounter, parent);
            counter = made ? made->GetComponent<UiThingCounter>() : nullptr;
            if (!counter) {
                if (made) Destroy(made);
                return;
            }
            counters.emplace_back(need.kind, counter);
            counter->SetThing(need.kind, need.icon);
            counter->SetIsLocked(!need.allowed);
            return;
        }
        if (need.emptyNodes < 1) {
            RemoveCounter(need.kind);
            return;
        }
        counter->SetCount(need.things);
        if (counter->IsLocked() != !need.allowed) counter->SetIsLocked(!need.allowed);
    });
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
