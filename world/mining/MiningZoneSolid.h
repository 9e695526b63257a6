#pragma once
#include "economy/things/Thing.h"
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Component.h"
#include "platform/core/Resources.h"
#include "world/landscape/LevelGenerationData.h"
#include "world/mining/BlockOcclusionGrid.h"
#include "world/mining/IMiningZone.h"

#include <memory>
#include <string>
#include <vector>

class DropItemController;
class GameSaveData;
class MiningZoneSolidSaveData;

// A patch of cube blocks standing in columns on the points of the spawn-point provider of the same object.
// The block of layer L on point P is centred at P + (0, L + 0.5, 0).
class MiningZoneSolid : public SavableObjectBase, public IMiningZone {
public:
    using LevelGenerationData = ::LevelGenerationData;
    using Vector3 = platform::Vector3;

    enum class StructureType { Columns = 0, Random = 10 };

    struct Block {
        Vector3 Position{0};
        ThingPtr Thing;  // none: the slot is empty
        platform::Ref<platform::GameObject> CollisionObject;
    };

    struct BlockIndex {
        int Layer = -1;
        int Index = -1;
        static BlockIndex Invalid() { return {}; }
        bool IsValid() const { return Layer >= 0 && Index >= 0; }
    };

    // The save section mask of mining zones.
    static constexpr int SAVE_MASK = 16;

    float dropRadius = 1;
    float respawnEdge = 0.5f;
    StructureType structureType = StructureType::Columns;
    bool autoRespawn = false;
    std::vector<LevelGenerationData> levelsGenerationDatas;
    std::vector<platform::Ref<Building>> dependentBuildings;
    bool ignoredByBots = false;
    float groupSize = 3;
    platform::Template* collisionObjectPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("dropRadius", dropRadius);
        v("respawnEdge", respawnEdge);
        v("structureType", structureType);
        v("autoRespawn", autoRespawn);
        v("levelsGenerationDatas", levelsGenerationDatas);
        v("dependentBuildings", dependentBuildings);
        v("ignoredByBots", ignoredByBots);
        v("groupSize", groupSize);
        v("collisionObjectPrefab", collisionObjectPrefab);
    }

    void Awake() override;
    void Start() override;
    // Shades the blocks whose neighbours changed this frame.
    void LateUpdate() override;
    void OnTriggerEnter(platform::Collider* other) override;
    // The last miner leaving lets the zone grow back.
    void OnTriggerExit(platform::Collider* other) override;

    // IMiningZone. Its OnChange hides the base's argument-less one, which the zone never raises.
    bool CanMine() const override;
    platform::GameObject* SceneObject() const override { return gameObject(); }
    const std::unordered_set<ThingConfig*>& ExpectedThings() const override { return expectedThings; }
    bool IsEmpty() const override { return !CanMine(); }
    bool IgnoredByBots() const override { return ignoredByBots; }
    platform::Event<IMiningZone*>& OnChange() override { return onChange; }
    platform::Event<const MiningResult&>& OnMined() override { return onMined; }
    NearestBlock GetNearest(const Vector3& forPos, float maxDistance) override;
    MiningResult Mine(MiningUnit* forUnit, int multiplier, float miningRange) override;
    int RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) override;
    const std::vector<platform::Ref<Building>>& DependentBuildings() const override { return dependentBuildings; }

    void Generate();
    virtual BlockIndex GetNearestIndex(const Vector3& forPos, float maxDistance) const;
    // The nearest block of a kind that mining could take next, at any distance.
    BlockIndex GetNearestIndexOfKind(const Vector3& forPos, const ThingConfig* kind) const;
    void UpdateCollision(BlockIndex index, bool isExist);
    void UpdateTrigger();
    virtual bool CreateBlockAt(BlockIndex index);
    virtual Vector3 GetPosition(BlockIndex index) const;
    void DestroyAllBlocks();
    void CheckRespawnRandomGroup();
    void RespawnRandomGroup();
    void UpdateGroupIndexes();
    void UpdateAvailableThings();
    void CreateCollisionObjectPrefab();

    // Saving: one record per zone object name.
    std::string GetSaveName() const override;
    int GetMask() override { return SAVE_MASK; }
    void UpdateSavableData() override;
    std::shared_ptr<MiningZoneSolidSaveData> GetSaveData() const;
    void Load() override;

    // State, for the level's tools and tests.
    const std::vector<std::vector<Block>>& Blocks() const { return blocks; }
    const std::vector<int>& BlocksCount() const { return blocksCount; }
    const std::vector<Vector3>& SpawnPoints() const { return spawnPoints; }
    const std::vector<std::vector<int>>& GroupIndexes() const { return groupIndexes; }
    const std::vector<platform::Ref<platform::GameObject>>& Collisions() const { return collisions; }
    bool HasBlocks() const { return hasBlocks; }
    int ActiveUnitsCount() const { return static_cast<int>(activeUnits.size()); }

protected:
    int LayerCount() const { return static_cast<int>(levelsGenerationDatas.size()); }
    int PointCount() const { return static_cast<int>(spawnPoints.size()); }
    Vector3 DropPosition(const Vector3& slotPosition) const;
    // Lays the thing down around the slot, within the miner's pick-up reach.
    virtual void DropThing(const ThingPtr& thing, const Vector3& slotPosition, const MiningUnit* miner);
    // Drops the block's thing, empties the block and reports; an empty block is logged and mines nothing.
    MiningResult MineBlock(BlockIndex index, int multiplier, const MiningUnit* miner);
    // Empties a mined block.
    virtual void ClearMinedBlock(BlockIndex index);
    // Grows back once no miner is inside: one random group.
    virtual void OnMinersLeft() { CheckRespawnRandomGroup(); }
    // After a mined block's thing has dropped: its extra copies drop too, the zone is saved and tells the mine.
    MiningResult ReportMined(const ThingPtr& thing, int multiplier, const Vector3& slotPosition,
                             const MiningUnit* miner);
    // The level's drop controller; looked up again when the zone woke before it in its scene.
    DropItemController* DropController();
    void AllocateBlocks();
    bool ColumnHasBlock(int index) const;
    // Whether the column should have its collision box: a ground block, or any block in random structures.
    bool ColumnHasCollision(int index) const;
    void DestroyBlocks(bool withCollisions);
    // Fills every layer by its fill rate; hanging: a block only under a block.
    void GenerateBlocks(bool hanging);
    // Puts a thing of its layer's kind into the empty slot at index and counts it; null when out of range, taken
    // or the layer has no kind.
    Block* PlaceThingAt(BlockIndex index);
    void ReleaseCollision(int index);
    // Another zone of the scene saves under the same name.
    bool SharesSaveName() const;
    void LoadFrom(const MiningZoneSolidSaveData& record);

    std::unordered_set<ThingConfig*> expectedThings;
    platform::Event<IMiningZone*> onChange;
    platform::Event<const MiningResult&> onMined;
    std::vector<std::vector<Block>> blocks;
    std::vector<int> blocksCount;
    std::vector<platform::Ref<platform::GameObject>> collisions;
    std::vector<Vector3> spawnPoints;
    std::vector<std::vector<int>> groupIndexes;
    std::vector<platform::Ref<MiningUnit>> activeUnits;
    std::unique_ptr<platform::Template> ownCollisionPrefab;
    platform::Ref<DropItemController> dropItemController;
    bool hasBlocks = false;
    BlockOcclusionGrid occlusion;
};

template <>
struct platform::EnumNames<MiningZoneSolid::StructureType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, MiningZoneSolid::StructureType> values[] = {
        {"Columns", MiningZoneSolid::StructureType::Columns}, {"Random", MiningZoneSolid::StructureType::Random}};
};
