#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "progression/UpgradesHelper.h"
#include "progression/boosts/IMiningAspectTarget.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "world/mining/IMiningZone.h"
#include "world/mining/MiningResult.h"

#include <vector>

class CharacterSoundsController;
class PlayerMovement;
class ThingConfig;
class UserUnit;

// Mines without a button: a character standing still inside a mining zone hits the nearest block in reach once
// every miningTime seconds.
class MiningUnit : public platform::Component, public IMiningAspectTarget {
public:
    enum class MiningStage { None = 0, Mining = 10 };

    // Speeds up to this count as standing still.
    static constexpr float STILL_SPEED = 0.1f;
    // Share of the unit's pick-up radius within which what it mines lands.
    static constexpr float DROP_REACH_SHARE = 0.75f;
    // Most radians per second of frame time that the facing turns toward the block.
    static constexpr float TURN_RADIANS_PER_SECOND = 90;

    float miningTime = 1;
    float miningRange = 2;
    bool showMineParticle = false;
    platform::Ref<platform::Transform> particleTransform;
    VibrationEventConfig* dropVibtation = nullptr;
    UpgradesHelper upgradesHelper;
    UpgradesHelper miningSpeedHelper;
    int MineMiltiplier = 1;
    bool ForbidMine = false;

    template <class V>
    void Fields(V& v) {
        v("miningTime", miningTime);
        v("miningRange", miningRange);
        v("showMineParticle", showMineParticle);
        v("particleTransform", particleTransform);
        v("dropVibtation", dropVibtation);
    }

    platform::Event<MiningStage> OnChangeMiningStage;
    platform::Event<const MiningResult&> OnMine;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnTriggerExit(platform::Collider* other) override;

    void SetMineMultiplier(int multiplier) override { MineMiltiplier = multiplier; }
    MiningStage CurrentStage() const { return currentStage; }
    ThingConfig* CurrentNearestBlock() const { return currentNearestBlock; }
    // Zones whose trigger the unit is inside, in the order it entered them.
    const std::vector<platform::Ref<IMiningZone>>& ActiveMiningZones() const { return activeMiningZones; }

    // The per-frame step.
    void UpdateMining();
    void IncreaseFarmerMiningRate();
    // The hit feedback: the block's sound, the vibration and the particle; nothing for a failed hit or a character
    // without sounds.
    void PlayMineSound(const MiningResult& result);
    // Where a thing this unit mined lands: the spot, drawn in toward the unit until its pick-up reaches it (the
    // height kept); the spot itself for a unit that picks nothing up.
    platform::Vector3 DropSpotWithinReach(const platform::Vector3& spot) const;
    // The nearest block of the zones the unit stands in, whether in reach or not; false when they hold none or
    // mining is not possible.
    bool NearestBlockAnyDistance(platform::Vector3& at) const;

private:
    bool IsMiningPossible() const;
    void SetStage(MiningStage stage);
    int HitCount() const;
    void TurnToward(const platform::Vector3& blockPosition);

    platform::Ref<PlayerMovement> playerMovement;
    platform::Ref<UserUnit> userUnit;
    platform::Ref<CharacterSoundsController> characterSoundsController;
    MiningStage currentStage = MiningStage::None;
    ThingConfig* currentNearestBlock = nullptr;
    std::vector<platform::Ref<IMiningZone>> activeMiningZones;
    float stageChangeTime = 0;
    float authoredMiningTime = 1;
};

template <>
struct platform::EnumNames<MiningUnit::MiningStage> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, MiningUnit::MiningStage> values[] = {
        {"None", MiningUnit::MiningStage::None}, {"Mining", MiningUnit::MiningStage::Mining}};
};
