#pragma once
#include "world/mining/MiningZoneSolid.h"

// A pit: block layers hang down from the points, layer 0 right below them, the block of layer L on point P centred
// at P + (0, -(L + 0.5), 0). Only the topmost layer that still holds a block can be mined. A staircase placed at
// its edge leads down. Mined down to the edge with no miner inside, it refills from the bottom by a fixed share.
// It generates anew each time its scene starts; its record is written but never read back.
class VerticalMiningZoneSolid : public MiningZoneSolid {
public:
    int fillingPercentage = 50;
    platform::Template* stairsPrefab = nullptr;
    platform::Ref<platform::Transform> stairsPosition;
    platform::Ref<platform::Transform> botsAnchorPosition;
    bool forcefullyForbidChangeZoneByStairs = true;

    template <class V>
    void Fields(V& v) {
        MiningZoneSolid::Fields(v);
        v("fillingPercentage", fillingPercentage);
        v("stairsPrefab", stairsPrefab);
        v("stairsPosition", stairsPosition);
        v("botsAnchorPosition", botsAnchorPosition);
        v("forcefullyForbidChangeZoneByStairs", forcefullyForbidChangeZoneByStairs);
    }

    void Start() override;
    void LateUpdate() override {}

    bool CanMine() const override;
    bool IsEmpty() const override { return !CanMine(); }
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;
    void Load() override {}

    Vector3 GetBotsAnchorPosition() const;
    void Generate();
    bool CreateBlockAt(BlockIndex index) override;
    Vector3 GetPosition(BlockIndex index) const override;
    void DestroyAllBlocks();
    // The first layer from the top that holds a block; -1 when none does.
    int OpenLayer() const;
    BlockIndex GetNearestIndex(const Vector3& forPos, float maxDistance) const override;
    void UpdateTrigger();
    void CheckRespawn();
    void Respawn();
    void PrepareStairs();

    int FilledCount() const;
    platform::GameObject* PlacedStairs() const { return placedStairs.Get(); }

private:
    void DropThing(const ThingPtr& thing, const Vector3& blockPosition, const MiningUnit* miner) override;
    // No occlusion or column boxes: the block's own collision object goes with it.
    void ClearMinedBlock(BlockIndex index) override;
    // The whole pit grows back when due.
    void OnMinersLeft() override { CheckRespawn(); }

    platform::Ref<platform::GameObject> placedStairs;
};
