/*
 * Keeps a site's counters in step with what its pattern still needs. SetPattern supplies the
 * pattern, zone and target; from then on LateUpdate decides each frame whether the body shows,
 * sets its scale and lets UpdateCounters create, refresh or remove counters. OnPlaced runs apart
 * from that, when the widget has its place, and shifts the body to fit the given area. Hiding
 * switches off content and not this object, and the counters stay in the list meanwhile.
 */
#include "ui/widgets/UiThingsPatternInfoElement.h"

#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/IPlayerUnit.h"
#include "ui/widgets/IThingsToBring.h"
#include "ui/widgets/UiThingCounter.h"

#include <algorithm>

BLOCKYARD_REGISTER(UiThingsPatternInfoElement);

using namespace platform;

// With StartDistance 10, Diapason 20 and EndFactor 0.5, a distance of 20 gives t = 0.5 and scale
// 0.75, while 31 returns false and leaves *scale untouched. Distances below the start clamp to t =
// 0, full size. A Diapason of 0 means full size up to the start and nothing beyond it, without a
// division by zero.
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
    // The player's tracker is looked up once per SetPattern; InSiteZone then asks it for the
    // current zone each time.
    if (auto* player = InGameContext::Find<IPlayerUnit>())
        playerLandscapeZone = player->GetTransform()->gameObject()->GetComponent<IInLandscapeZone>();
    Camera* camera = Camera::main();
    cameraTransform = camera ? camera->transform() : nullptr;
}

void UiThingsPatternInfoElement::Awake() {
    if (auto* rect = content ? content->GetComponent<RectTransform>() : nullptr)
        contentOffset = rect->anchoredPosition();
}

void UiThingsPatternInfoElement::OnPlaced(const UiRect& area) {
    auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    if (!rect || !content->activeSelf()) return;
    // The body's size as the layout will make it this frame, scaled about its pivot.
    Vector2 size = rect->rect().size();
    // The rectangle may still hold the size from before counters were added or removed, so the
    // length along the layout's direction is asked from the layout itself.
    if (auto* layout = content->GetComponent<LayoutGroup>(); layout && layout->fitToContent) {
        if (layout->direction == LayoutGroup::Direction::Horizontal) size.x = layout->ContentLength();
        if (layout->direction == LayoutGroup::Direction::Vertical) size.y = layout->ContentLength();
    }
    size *= Vector2(content->transform()->localScale());
    const Vector2 point = Vector2(transform()->localPosition());
    // The y axis points up here: the low corner takes the left and bottom margins (x, w), the high
    // corner the right and top ones (y, z).
    const Vector2 low(area.xMin() + screenMargins.x, area.yMin() + screenMargins.w);
    const Vector2 high(area.xMax() - screenMargins.y, area.yMax() - screenMargins.z);
    // Where the pivot may go for the body to lie between low and high; centred where the room is too small.
    const auto keep = [](float at, float below, float above, float lo, float hi) {
        // With room from 0 to 100, 30 below the pivot and 90 above, the pivot goes to 20 and the
        // body spans -10 to 110, the same overhang on both sides. This case must come first, since
        // clamp needs its lower bound not above its upper.
        if (hi - lo < below + above) return (lo + hi + below - above) * 0.5f;
        return std::clamp(at, lo + below, hi - above);
    };
    const Vector2 pivot = rect->pivot;
    // Starts from the authored offset and not from the current position, so a shift made in one
    // placement does not carry over into the next.
    const Vector2 wanted = point + contentOffset;
    const Vector2 kept(keep(wanted.x, pivot.x * size.x, (1 - pivot.x) * size.x, low.x, high.x),
                       keep(wanted.y, pivot.y * size.y, (1 - pivot.y) * size.y, low.y, high.y));
    rect->SetAnchoredPosition(kept - point);
}

void UiThingsPatternInfoElement::SetContent(bool shown) {
    if (content && content->activeSelf() != shown) content->SetActive(shown);
}

bool UiThingsPatternInfoElement::InSiteZone() const {
    // A player without a zone tracker stands in no zone.
    LandscapeZoneConfig* playerZone = playerLandscapeZone ? playerLandscapeZone->CurrentLandscapeZone() : nullptr;
    // Two null zones are equal, so a site without a zone shows to a player who is in none.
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
        // Outside the zone the counters are not refreshed; they catch up in the first frame back
        // inside.
        if (!inZone) return;
    }
    // Tried again each frame until there is a main camera; until then the body keeps its scale.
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
    // Comes after UpdateCounters so that the body appears in the same frame as its first counter
    // and goes with its last.
    SetContent(!counters.empty());
}

void UiThingsPatternInfoElement::UpdateCounters() {
    pattern->VisitThingsToBring([this](const ThingToBring& need) {
        UiThingCounter* counter = CounterOf(need.kind);
        if (!counter) {
            // A kind with no empty nodes gets no counter, so nothing is made just to be removed.
            if (need.emptyNodes < 1 || !thingCounter) return;
            Transform* parent = countersRoot ? countersRoot->transform() : transform();
            GameObject* made = Instantiate(thingCounter, parent);
            counter = made ? made->GetComponent<UiThingCounter>() : nullptr;
            if (!counter) {
                // An instance without the counter component is of no use and would otherwise stay
                // under the parent.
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
        // SetIsLocked rewrites the widgets even for an unchanged value, so it is called here just
        // on a change.
        if (counter->IsLocked() != !need.allowed) counter->SetIsLocked(!need.allowed);
    });
}

UiThingCounter* UiThingsPatternInfoElement::CounterOf(const ThingConfig* kind) {
    for (auto it = counters.begin(); it != counters.end(); ++it)
        if (it->first == kind) {
            if (it->second) return it->second.Get();
            // Dropping the dead entry lets UpdateCounters make a fresh counter for the kind. The
            // erase invalidates the iterator, hence the return straight after it.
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
