/*
 * Keeps an arrow at the player's position and turns it toward a target that SetTarget stores.
 * SetQuest makes a quest the active one, hands it the arrow and subscribes to zone changes;
 * LateUpdate then asks that quest to aim again through RebuildArrow whenever nextAutoDelayTime
 * runs out. Show and FadeOut switch isShowed and start the fades, while FollowBlockOutOfReach can
 * take the target over for a while. The subscriptions last until Deactivate, OnDestroy or the next
 * SetQuest.
 */
#include "quests/hud/DestinationArrow.h"

#include "economy/backpack/BackPackController.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "quests/kinds/BaseQuest.h"
#include "world/mining/MiningUnit.h"
#include "world/routing/LandscapeZonesAnchorSearcher.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(DestinationArrow);

using platform::Tweens;
using platform::Vector3;

namespace {
constexpr float FADE_IN_DELAY = 0.5f;
constexpr float GROW_DELAY = 0.4f;
constexpr float GROW_TIME = 0.6f;
// Used both as a plain length for the direction and as a squared length for the turned vector.
constexpr float MIN_LENGTH = 0.00001f;
}  // namespace

// Both are defined here because the header only forward-declares LandscapeZonesAnchorSearcher, and
// unique_ptr needs the complete type to delete it.
DestinationArrow::DestinationArrow() = default;
DestinationArrow::~DestinationArrow() = default;

void DestinationArrow::Awake() {
    zonesSearcher = std::make_unique<LandscapeZonesAnchorSearcher>();
    Deactivate();
}

void DestinationArrow::OnDestroy() {
    Unsubscribe();
}

void DestinationArrow::SetQuest(BaseQuest* quest) {
    // The player's parts are looked up only while unit is empty, so a SetQuest call made before
    // the player exists leaves them null and a later call tries again.
    if (!unit)
        if (auto* user = InGameContext::Find<UserUnit>()) {
            unit = user->transform();
            playerZone = user->GetComponent<IInLandscapeZone>();
            statesController = user->GetComponent<UnitMovementStatesController>();
            miner = user->GetComponent<MiningUnit>();
            backpack = user->GetComponent<BackPackController>();
        }
    activeQuest = quest;
    if (quest) quest->StartWorkWithArrow(this);
    Unsubscribe();
    if (playerZone)
        zoneChanged = playerZone->OnLandscapeZoneChanged().Subscribe([this](LandscapeZoneConfig*) {
            if (activeQuest && !activeQuest->IsCompleted()) activeQuest->RebuildArrow();
        });
    if (statesController) pveChanged = statesController->OnPVEZoneChanged.Subscribe([this] { OnPveChanged(); });
}

void DestinationArrow::Unsubscribe() {
    zoneChanged.Reset();
    pveChanged.Reset();
}

// The -1 makes the next LateUpdate re-aim at once instead of waiting out the delay, which matters
// because Hide dropped the target on the way into the zone.
void DestinationArrow::OnPveChanged() {
    if (InMonsterZone())
        Hide(nullptr);
    else
        nextAutoDelayTime = -1;
}

bool DestinationArrow::InMonsterZone() const {
    return statesController && statesController->OnPVEZone();
}

// Restarts the re-aim countdown, so a quest that has just aimed is not asked again until autoDelay
// has passed. A null target, given or returned by the searcher, hides the arrow.
void DestinationArrow::SetTarget(platform::Transform* newTarget, LandscapeZoneConfig* zoneConfig,
                                 bool alwaysShowValue) {
    target = newTarget;
    targetZone = zoneConfig;
    alwaysShow = alwaysShowValue;
    nextAutoDelayTime = autoDelay;
    const LandscapeZoneConfig* current = playerZone ? playerZone->CurrentLandscapeZone() : nullptr;
    // A target in another zone is swapped for the transform the searcher returns for that zone.
    // Without a playerZone, current is null, so a non-null zoneConfig counts as another zone.
    if (target && zoneConfig != current && zonesSearcher)
        target = zonesSearcher->GetClosestTransformToPlayer(target.Get(), zoneConfig);
    if (target)
        Show(false);
    else
        Hide(nullptr);
}

// Only a forced call lifts the state left by ForcefullyHide; plain calls from SetTarget or
// LateUpdate return early until then. It also replays the growth of the sprite from zero scale.
void DestinationArrow::Show(bool forcefully) {
    if (forcefully) {
        gameObject()->SetActive(true);
        isHiddenForcefully = false;
        if (selfSprite) selfSprite->transform()->SetLocalScale(Vector3(0));
        StopRoutine(growRoutine);
        growRoutine = StartRoutine(GrowIn());
    }
    if (isHiddenForcefully) return;
    gameObject()->SetActive(true);
    isShowed = true;
    // Drops a fade-in that is still waiting, so that two of them never run side by side.
    StopShowRoutine();
    showRoutine = StartRoutine(FadeIn());
}

platform::Routine DestinationArrow::GrowIn() {
    co_await platform::RealSeconds{GROW_DELAY};
    // Checked after the wait, since the sprite may have gone in the meantime.
    if (!selfSprite) co_return;
    platform::Tween grow = Tweens::ScaleTo(selfSprite->transform(), 1.0f, GROW_TIME);
    if (showEase.length() > 0) grow.SetEase(showEase);
}

platform::Routine DestinationArrow::FadeIn() {
    co_await platform::Seconds{FADE_IN_DELAY};
    FadeTo(1, nullptr);
}

// Starts from the sprite's current alpha, so a fade reversed halfway does not jump. With no sprite
// the callback runs at once, and the caller is not left waiting.
void DestinationArrow::FadeTo(float alpha, const std::function<void()>& onComplete) {
    platform::SpriteRenderer* sprite = selfSprite.Get();
    if (!sprite) {
        if (onComplete) onComplete();
        return;
    }
    // The fade below is tagged with the sprite, which is how this call finds it; otherwise an
    // older fade would go on writing the same alpha.
    Tweens::Kill(sprite);
    platform::Tween fade = Tweens::FloatTo([sprite] { return sprite->color.a; },
                                           [sprite](float a) { sprite->color.a = a; }, alpha, appearingTime, sprite);
    if (onComplete) fade.OnComplete(onComplete);
}

void DestinationArrow::StopShowRoutine() {
    StopRoutine(showRoutine);
}

void DestinationArrow::FadeOut(const std::function<void()>& onComplete) {
    // A FadeIn still in its delay would otherwise wake later and bring the arrow back to full
    // alpha.
    StopShowRoutine();
    isShowed = false;
    FadeTo(0, onComplete);
}

void DestinationArrow::Hide(const std::function<void()>& onComplete) {
    FadeOut(onComplete);
    target = nullptr;
}

// Cuts the arrow off without a fade. The target and the active object stay, so LateUpdate goes on
// running, but its Show(false) calls have no effect until Show(true).
void DestinationArrow::ForcefullyHide() {
    StopShowRoutine();
    isShowed = false;
    if (selfSprite) {
        Tweens::Kill(selfSprite.Get());
        selfSprite->color = platform::Color(1, 1, 1, 0);
    }
    isHiddenForcefully = true;
}

void DestinationArrow::Deactivate() {
    activeQuest = nullptr;
    gameObject()->SetActive(false);
    Unsubscribe();
}

// Time adds up only over consecutive stranded frames and falls to 0 on the first other one. With
// frames of 0.25 s the fourth reaches 1 and the block is aimed at.
bool DestinationArrow::FollowBlockOutOfReach() {
    Vector3 block(0);
    // The block search comes last, so it is skipped while mining or with a full backpack. Past the
    // delay check below, this frame was stranded, so block holds a found position.
    const bool stranded = miner && miner->CurrentStage() == MiningUnit::MiningStage::None &&
                          !(backpack && backpack->IsFull()) && miner->NearestBlockAnyDistance(block);
    outOfReachTime = stranded ? outOfReachTime + platform::Time::deltaTime() : 0;
    if (outOfReachTime < OUT_OF_REACH_DELAY) {
        if (aimsAtBlock) {
            aimsAtBlock = false;
            // Returning false with -1 set lets LateUpdate call RebuildArrow in this same frame, so
            // the quest's aim comes back without a gap.
            if (activeQuest && !activeQuest->IsCompleted())
                nextAutoDelayTime = -1;
            else
                Hide(nullptr);
        }
        return false;
    }
    // One marker object is made and then moved along, because the arrow follows a Transform and
    // the search gives only a position.
    if (!blockMarker) blockMarker = platform::GameObject::Create("nextBlockMarker");
    blockMarker->transform()->SetPosition(block);
    // Runs on the first such frame, or when a SetTarget call has aimed elsewhere meanwhile.
    // Calling Show every frame would restart the fade-in delay each time, and the arrow would
    // never appear.
    if (!aimsAtBlock || target.Get() != blockMarker->transform()) {
        aimsAtBlock = true;
        target = blockMarker->transform();
        targetZone = playerZone ? playerZone->CurrentLandscapeZone() : nullptr;
        alwaysShow = true;
        Show(false);
    }
    return true;
}

void DestinationArrow::LateUpdate() {
    // The re-aim countdown stands still here too, not only the movement.
    if (InMonsterZone()) return;
    if (!FollowBlockOutOfReach() && activeQuest && !activeQuest->IsCompleted()) {
        nextAutoDelayTime -= platform::Time::deltaTime();
        if (nextAutoDelayTime < 0) {
            // Reset before the call, so that a delay the quest sets during RebuildArrow is kept.
            nextAutoDelayTime = autoDelay;
            activeQuest->RebuildArrow();
        }
    }
    // Without alwaysShow, an arrow that faded out near its target stays out until Show is called
    // again, for instance by the next SetTarget.
    if (!alwaysShow && !isShowed) return;
    if (!target) {
        Hide(nullptr);
        return;
    }
    if (!unit) return;
    const Vector3 player = unit->position();
    transform()->SetPosition(player + groundOffset);
    Vector3 d = target->position() - player;
    const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
    // Both sides are squared distances: with the default 1, a target 2 units away gives 4 and
    // shows the arrow, one 0.5 away gives 0.25 and fades it out.
    if (sqr > sqrDistanceToHide) {
        if (!isShowed) Show(false);
    } else if (isShowed) {
        FadeOut(nullptr);  // keeps the target, so that an always-shown arrow comes back by distance
    }
    const float length = std::sqrt(sqr);
    Vector3 direction = length > MIN_LENGTH ? d / length : Vector3(0);
    direction.y = 0;
    // With lerpSpeed 2 and a frame of 0.02 s, the arrow covers 0.04 of the remaining difference.
    // The clamp keeps a long frame from turning it past the target.
    const float t = std::clamp(platform::Time::deltaTime() * lerpSpeed, 0.0f, 1.0f);
    const Vector3 forward = transform()->forward();
    const Vector3 turned = forward + (direction - forward) * t;
    // When the target lies straight behind, the blend can cancel out to almost zero, which is no
    // usable direction; the old one is kept for that frame.
    if (turned.x * turned.x + turned.z * turned.z > MIN_LENGTH) transform()->SetForward(turned);
    const Vector3 now = transform()->forward();
    // Degrees between the arrow and the world's +z axis, from 0 to 180, the same to either side.
    const float angle = std::fabs(std::atan2(now.x, now.z)) * 180.0f / 3.14159265f;
    Vector3 scale(1);
    // The growth fades linearly toward scaleAngle: with the defaults, 0 degrees gives scale 1.3,
    // 15 gives 1.15, and 30 or more gives 1.
    if (angle < scaleAngle) scale += scaleOnAngle * ((scaleAngle - angle) / scaleAngle);
    transform()->SetLocalScale(scale);
}
