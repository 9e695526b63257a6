/*
 * Runs mining as a two-state machine stepped once per frame. Trigger callbacks keep the list of
 * zones the unit is inside; UpdateMining checks that the unit may mine, asks those zones for a
 * block and switches between None and Mining. While Mining, a hit falls once miningTime has passed
 * since stageChangeTime, which a stage change and a hit both reset. The result goes to the OnMine
 * listeners and then to the sound, vibration and particle feedback. Upgrades change the hit count
 * of a user unit and the hit interval of a farmer.
 */
#include "world/mining/MiningUnit.h"

#include "economy/drops/DropItemPickUpUnit.h"
#include "economy/things/ThingConfig.h"
#include "frame/Game.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/pool/ObjectsPoolHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/IUnit.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

BLOCKYARD_REGISTER(MiningUnit);

using platform::Vector3;

void MiningUnit::Awake() {
    userUnit = GetComponent<UserUnit>();
    playerMovement = GetComponent<PlayerMovement>();
    characterSoundsController = GetComponent<CharacterSoundsController>();
    if (userUnit) {
        upgradesHelper.Initialize(UpgradeType::MineExtraChance, nullptr, this);
    } else if (IUnit* unit = GetComponent<IUnit>(); unit && unit->UnitKind() == ::UnitKind::Farmer) {
        // Saved before the helper is set up, because its callback overwrites miningTime and falls
        // back on this value.
        authoredMiningTime = miningTime;
        miningSpeedHelper.Initialize(
            UpgradeType::FarmerMiningRate, [this] { IncreaseFarmerMiningRate(); }, this);
    }
}

void MiningUnit::Update() {
    UpdateMining();
}

void MiningUnit::OnDestroy() {
    upgradesHelper.InvokeDestroy();
    miningSpeedHelper.InvokeDestroy();
}

void MiningUnit::OnTriggerEnter(platform::Collider* other) {
    if (!other) return;
    auto* zone = other->GetComponent<IMiningZone>();
    if (!zone) return;
    // A zone is listed once however often its enter event arrives, so it is not queried twice per
    // frame.
    for (const auto& known : activeMiningZones)
        if (known.Get() == zone) return;
    activeMiningZones.emplace_back(zone);
}

void MiningUnit::OnTriggerExit(platform::Collider* other) {
    if (!other) return;
    auto* zone = other->GetComponent<IMiningZone>();
    if (!zone) return;
    // References to zones that no longer exist are swept out along with the zone being left.
    std::erase_if(activeMiningZones,
                  [zone](const platform::Ref<IMiningZone>& known) { return !known || known.Get() == zone; });
}

bool MiningUnit::IsMiningPossible() const {
    if (activeMiningZones.empty() || ForbidMine) return false;
    // A unit without PlayerMovement counts as standing still.
    if (!playerMovement) return true;
    return glm::length(playerMovement->Velocity()) <= STILL_SPEED && !playerMovement->IsVerticalMovementModule();
}

void MiningUnit::SetStage(MiningStage stage) {
    currentStage = stage;
    // Entering Mining starts the hit timer here, so the first hit comes a full miningTime after
    // the unit begins, not at once.
    stageChangeTime = platform::Time::time();
    OnChangeMiningStage.Raise(stage);
}

// The whole part of the upgrade adds sure hits and the fraction is the chance of one more. With
// UpgradedValue 1.3 the sum is 2, or 3 in about 30% of calls; a multiplier of 2 makes that 4 or 6.
// An upgrade of 0 leaves one hit times the multiplier.
int MiningUnit::HitCount() const {
    const float upgraded = upgradesHelper.UpgradedValue;
    const int whole = static_cast<int>(std::floor(upgraded));
    const float r = platform::Random::Value();
    const int extra = r < upgraded - static_cast<float>(whole) ? 1 : 0;
    return MineMiltiplier * (whole + 1 + extra);
}

void MiningUnit::UpdateMining() {
    const bool possible = IsMiningPossible();
    NearestBlock found = NearestBlock::Empty();
    IMiningZone* foundZone = nullptr;
    if (possible) {
        const Vector3 position = transform()->position();
        for (const auto& ref : activeMiningZones) {
            IMiningZone* zone = ref.Get();
            if (!zone) continue;
            NearestBlock answer = zone->GetNearest(position, miningRange);
            if (answer.Successes) {
                found = answer;
                foundZone = zone;
                // The first zone in entry order that has a block in range wins; distances are not
                // compared across zones.
                break;
            }
        }
    }
    // Set before any SetStage call, because stage listeners such as MiningUnitVisual read
    // CurrentNearestBlock while the event is being raised.
    currentNearestBlock = found.ThingConfig;
    const bool go = possible && found.Successes;

    if (currentStage == MiningStage::None) {
        if (!go) return;
        SetStage(MiningStage::Mining);
    } else {
        if (!go) {
            SetStage(MiningStage::None);
            return;
        }
        const float now = platform::Time::time();
        if (now - stageChangeTime >= miningTime) {
            // foundZone cannot be null here: go requires found.Successes, and the two are set
            // together.
            const MiningResult result = foundZone->Mine(this, HitCount(), miningRange);
            // The timer restarts from now instead of advancing by miningTime, so a long frame
            // yields one hit rather than a burst. A failed hit restarts it too.
            stageChangeTime = now;
            OnMine.Raise(result);
            PlayMineSound(result);
        }
    }
    TurnToward(found.BlockPosition);
}

void MiningUnit::TurnToward(const Vector3& blockPosition) {
    const Vector3 position = transform()->position();
    const Vector3 d(blockPosition.x - position.x, 0, blockPosition.z - position.z);
    const float length = glm::length(d);
    // A block straight above or below has no horizontal direction, and dividing by its zero length
    // would give an invalid facing.
    if (length <= 0.00001f) return;
    const Vector3 target = d / length;
    const Vector3 forward = transform()->forward();
    // A frame of 0.01 s allows 0.9 radians, so a quarter turn of about 1.57 takes two frames.
    const float maxRadians = TURN_RADIANS_PER_SECOND * platform::Time::deltaTime();
    // Rounding can push the dot product of unit vectors slightly past 1, where acos returns NaN;
    // the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(forward, target), -1.0f, 1.0f));
    Vector3 turned = target;
    if (angle > maxRadians && angle > 0) {
        // Rotate within the plane of the two directions; opposite ones turn about the vertical.
        Vector3 axis = glm::cross(forward, target);
        if (glm::length(axis) < 1e-6f) axis = platform::Vectors::up;
        turned = glm::angleAxis(maxRadians, glm::normalize(axis)) * forward;
    }
    transform()->SetForward(turned);
}

Vector3 MiningUnit::DropSpotWithinReach(const Vector3& spot) const {
    const auto* pickUp = GetComponent<DropItemPickUpUnit>();
    if (!pickUp) return spot;
    const float reach = pickUp->PickUpRadius() * DROP_REACH_SHARE;
    const Vector3 from = transform()->position();
    const Vector3 d = spot - from;
    if (glm::dot(d, d) <= reach * reach) return spot;
    // The height difference uses up part of the reach, and this is what remains horizontally. With
    // reach 3, a spot 6 away on the same level gets across 3 and keep 0.5, so it lands 3 away. If
    // the height alone exceeds the reach, across is 0 and the thing lands on the unit's own
    // vertical line.
    const float across = std::sqrt(std::max(reach * reach - d.y * d.y, 0.0f));
    const float flat = std::sqrt(d.x * d.x + d.z * d.z);
    if (flat <= across) return spot;
    const float keep = flat > 0 ? across / flat : 0;
    return {from.x + d.x * keep, spot.y, from.z + d.z * keep};
}

bool MiningUnit::NearestBlockAnyDistance(Vector3& at) const {
    if (!IsMiningPossible()) return false;
    const Vector3 position = transform()->position();
    bool found = false;
    float best = 0;
    for (const auto& ref : activeMiningZones) {
        IMiningZone* zone = ref.Get();
        if (!zone) continue;
        // The largest float lifts the range limit, unlike the per-frame search. The zones' answers
        // are then compared by squared distance, and at stays untouched when none succeeds.
        const NearestBlock answer = zone->GetNearest(position, std::numeric_limits<float>::max());
        if (!answer.Successes) continue;
        const Vector3 d = answer.BlockPosition - position;
        if (found && glm::dot(d, d) >= best) continue;
        found = true;
        best = glm::dot(d, d);
        at = answer.BlockPosition;
    }
    return found;
}

// A missing or zero interval keeps the authored one rather than a hit every frame.
void MiningUnit::IncreaseFarmerMiningRate() {
    const float interval = miningSpeedHelper.UpgradedValue;
    miningTime = interval > 0 ? interval : authoredMiningTime;
}

void MiningUnit::PlayMineSound(const MiningResult& result) {
    CharacterSoundsController* sounds = characterSoundsController.Get();
    if (!sounds || !result.ThingConfig) return;
    sounds->PlayBrickConfig(result.ThingConfig->MiningSound());
    if (SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(dropVibtation);
    if (!showMineParticle) return;
    platform::Template* particle = result.ThingConfig->ParticleObject();
    if (!particle) return;
    const Vector3 position = particleTransform ? particleTransform->position() : transform()->position();
    platform::GameObject* effect = ObjectsPool::Pop(particle, position, platform::IdentityRotation());
    if (effect) ObjectsPoolHelper::AutoPushToPoolParticle(effect);
}
