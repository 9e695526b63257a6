/*
 * Fills a grid of slots, one per layer and spawn point, with block things that can be mined,
 * removed, regrown and saved. Awake sizes the grid from the provider's points, and Start generates
 * blocks unless Load has already set hasBlocks. Mine picks a slot, drops its thing, empties the
 * slot and raises the events. The slots, the per-layer counts and the collision boxes describe the
 * same blocks and must change together, while slots marked in the occlusion grid are shaded in
 * LateUpdate. With autoRespawn on, the last unit to leave starts a check that may regrow one group
 * of columns.
 */
#include "world/mining/MiningZoneSolid.h"

#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingOcclusion.h"
#include "frame/helpers/MathHelper.h"
#include "frame/pool/ObjectsPool.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "world/buildings/Building.h"
#include "world/mining/ISpawnZone.h"
#include "world/mining/MiningController.h"
#include "world/mining/MiningObjectsHelper.h"
#include "world/mining/MiningUnit.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(MiningZoneSolid);

using platform::Vector3;

namespace {

constexpr const char* COLLISION_OBJECT_NAME = "BlockCollide";

}  // namespace

void MiningZoneSolid::Awake() {
    UpdateAvailableThings();
    if (auto* controller = InGameContext::Find<MiningController>()) controller->AddZone(this);
    for (auto& layer : levelsGenerationDatas)
        layer.Prepare();

    // The points have to be in place before AllocateBlocks, which sizes the slots, the collision
    // list and the occlusion grid by them. Without a provider the zone has no points and stays
    // empty.
    spawnPoints.clear();
    if (auto* provider = GetComponent<ISpawnZone>()) {
        if (auto points = provider->GetSpawnPoints()) spawnPoints = std::move(*points);
        UpdateGroupIndexes();
    }
    // Slots that already exist are only emptied and keep their sizes; the first Awake has none and
    // allocates them.
    if (blocks.empty())
        AllocateBlocks();
    else
        DestroyAllBlocks();
    CreateCollisionObjectPrefab();
    dropItemController = InGameContext::Find<DropItemController>();
    // Runs last, so that a Load from here on finds the slots allocated and the box prefab ready.
    SavableObjectBase::Awake();
}

void MiningZoneSolid::Start() {
    SavableObjectBase::Start();
    // Blocks restored by Load before this point set hasBlocks; generating again would replace the
    // saved state with a random one.
    if (!hasBlocks) Generate();
    CheckRespawnRandomGroup();
}

void MiningZoneSolid::LateUpdate() {
    // Turns the flat slot number back into layer and point. With 40 points, slot 85 is layer 85 /
    // 40 = 2, point 85 % 40 = 5. It must mirror the layer * PointCount() + index used for
    // MarkAround.
    occlusion.Apply([this](int slot) { return blocks[slot / PointCount()][slot % PointCount()].Thing.get(); });
}

// Slots are addressed as blocks[layer][point], and blocksCount[layer] must equal the number of
// filled slots in that layer. Collisions have one entry per point, not per layer, because a whole
// column shares a single box.
void MiningZoneSolid::AllocateBlocks() {
    occlusion.Build(spawnPoints, LayerCount());
    blocks.assign(levelsGenerationDatas.size(), std::vector<Block>(spawnPoints.size()));
    blocksCount.assign(levelsGenerationDatas.size(), 0);
    collisions.assign(spawnPoints.size(), nullptr);
}

void MiningZoneSolid::UpdateAvailableThings() {
    expectedThings.clear();
    for (const auto& layer : levelsGenerationDatas)
        for (const auto& data : layer.ThingsDatas)
            expectedThings.insert(data.ThingConfig);
}

void MiningZoneSolid::CreateCollisionObjectPrefab() {
    // An authored prefab wins. The pointer is also set after the first build, so a second call
    // does nothing. A built template is owned by ownCollisionPrefab, and collisionObjectPrefab
    // merely points into it.
    if (collisionObjectPrefab) return;
    ownCollisionPrefab = std::make_unique<platform::Template>();
    ownCollisionPrefab->SetName(COLLISION_OBJECT_NAME);
    ownCollisionPrefab->file = std::string(COLLISION_OBJECT_NAME);
    ownCollisionPrefab->root = {
        {"name", COLLISION_OBJECT_NAME},
        {"components",
         platform::Json::array(
             {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 1, 1}}}}},
              {{"type", "NavMeshObstacle"}, {"fields", {{"shape", "Box"}, {"size", {1, 1, 1}}, {"carving", true}}}}})}};
    collisionObjectPrefab = ownCollisionPrefab.get();
}

// Looks at the ground layer alone. In columns mining takes the top block first, so the ground
// block is the last to go and an empty ground layer means that nothing is left.
bool MiningZoneSolid::CanMine() const {
    return !blocksCount.empty() && blocksCount[0] > 0;
}

void MiningZoneSolid::DestroyAllBlocks() {
    DestroyBlocks(true);
}

// Newest first: each object then leaves the end of the zone's child list, where it was added.
void MiningZoneSolid::DestroyBlocks(bool withCollisions) {
    for (int layer = LayerCount() - 1; layer >= 0; --layer) {
        auto& slots = blocks[layer];
        for (int index = static_cast<int>(slots.size()) - 1; index >= 0; --index) {
            // Releasing a box here and again in the sweep below is harmless, since
            // ReleaseCollision clears the entry and skips empty ones. The sweep covers boxes that
            // the loop didn't reach, for instance when there are no layers.
            if (withCollisions && layer == 0 && index < static_cast<int>(collisions.size())) ReleaseCollision(index);
            Block& block = slots[index];
            // The occlusion state has to be cleared while the thing still exists, before Destroy.
            ThingOcclusion::Clear(block.Thing.get());
            if (block.Thing) block.Thing->Destroy(0);
            block = Block{};
        }
    }
    std::fill(blocksCount.begin(), blocksCount.end(), 0);
    if (withCollisions)
        for (int index = static_cast<int>(collisions.size()) - 1; index >= 0; --index)
            ReleaseCollision(index);
}

void MiningZoneSolid::ReleaseCollision(int index) {
    auto& collision = collisions[index];
    if (collision) ObjectsPool::Push(collision.Get());
    collision = nullptr;
}

// Columns that get blocks again keep their collision box, so it is neither pooled nor carved anew.
void MiningZoneSolid::Generate() {
    // The whole grid is about to change, so all of it is marked at once instead of relying on the
    // marks of single blocks.
    occlusion.MarkAll();
    DestroyBlocks(false);
    GenerateBlocks(structureType == StructureType::Columns);
    // Boxes were left standing during the refill; those whose column came out without a block that
    // needs one are returned to the pool only now.
    for (int index = 0; index < static_cast<int>(collisions.size()); ++index)
        if (!ColumnHasCollision(index)) ReleaseCollision(index);
    UpdateTrigger();
    hasBlocks = true;
}

// In columns the ground block decides, as nothing stands above an empty ground slot. In random
// structures a block may float over empty slots, so the whole column is searched.
bool MiningZoneSolid::ColumnHasCollision(int index) const {
    if (structureType == StructureType::Random) return ColumnHasBlock(index);
    return !blocks.empty() && blocks[0][index].Thing;
}

void MiningZoneSolid::GenerateBlocks(bool hanging) {
    // Layers must be filled from the bottom up, because the hanging test reads the layer below.
    // The rates then multiply: with 100 points and rates 0.8 and 0.5, about 80 columns get a
    // ground block and about 40 of them a second one.
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const float fillRate = levelsGenerationDatas[layer].FillRate;
        for (int index = 0; index < PointCount(); ++index) {
            if (hanging && layer > 0 && !blocks[layer - 1][index].Thing) continue;
            if (platform::Random::Value() > fillRate) continue;
            CreateBlockAt({layer, index});
        }
    }
}

Vector3 MiningZoneSolid::GetPosition(BlockIndex index) const {
    return spawnPoints[index.Index] + Vector3(0, static_cast<float>(index.Layer) + 0.5f, 0);
}

// The only place that fills a slot and raises its layer's count. Nothing is changed until the
// thing has been created, so a null result leaves slot and count as they were. The returned
// pointer leads into blocks and is valid only until that is reallocated.
MiningZoneSolid::Block* MiningZoneSolid::PlaceThingAt(BlockIndex index) {
    if (index.Layer < 0 || index.Layer >= LayerCount() || index.Index < 0 || index.Index >= PointCount())
        return nullptr;
    ThingConfig* kind = levelsGenerationDatas[index.Layer].GetRandomThingConfig();
    Block& block = blocks[index.Layer][index.Index];
    if (!kind || block.Thing) return nullptr;

    const Vector3 position = GetPosition(index);
    ThingPtr thing = kind->CrateOne(position, platform::IdentityRotation(), platform::Vectors::one);
    if (!thing) return nullptr;
    thing->SetParent(transform());
    block.Position = position;
    block.Thing = std::move(thing);
    block.CollisionObject = nullptr;
    ++blocksCount[index.Layer];
    return &block;
}

// Places the block and then brings shading and collision up to date. UpdateCollision must come
// after the slot is filled, since in random structures it looks through the column instead of
// trusting the flag. A false result means that no block was added.
bool MiningZoneSolid::CreateBlockAt(BlockIndex index) {
    if (!PlaceThingAt(index)) return false;
    occlusion.MarkAround(index.Layer * PointCount() + index.Index);
    UpdateCollision(index, true);
    return true;
}

MiningZoneSolid::BlockIndex MiningZoneSolid::GetNearestIndex(const Vector3& forPos, float maxDistance) const {
    if (blocks.empty()) return BlockIndex::Invalid();
    // In columns the ground layer is enough to find the column; Mine then moves up to its top
    // block.
    const int layers = structureType == StructureType::Columns ? 1 : LayerCount();
    const float reach = maxDistance * maxDistance;
    BlockIndex best = BlockIndex::Invalid();
    float bestDistance = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const auto& slots = blocks[layer];
        for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
            const Block& block = slots[index];
            if (!block.Thing) continue;
            // Reach is measured on the ground plane, so height never puts a block out of range,
            // but the nearest one is chosen by full 3D distance. Both sides are squared: a reach
            // of 3 compares against 9.
            if (MathHelper::SqrDistance2D(block.Position, forPos) > reach) continue;
            const float distance = MathHelper::SqrDistance(block.Position, forPos);
            if (!best.IsValid() || distance < bestDistance) {
                best = {layer, index};
                bestDistance = distance;
            }
        }
    }
    return best;
}

NearestBlock MiningZoneSolid::GetNearest(const Vector3& forPos, float maxDistance) {
    const BlockIndex index = GetNearestIndex(forPos, maxDistance);
    if (!index.IsValid()) return NearestBlock::Empty();
    const Block& block = blocks[index.Layer][index.Index];
    NearestBlock found;
    found.Successes = true;
    found.BlockPosition = block.Position;
    found.ThingConfig = block.Thing->Config();
    found.BlockSize = 1;
    return found;
}

Vector3 MiningZoneSolid::DropPosition(const Vector3& slotPosition) const {
    const float a = platform::Random::Range(-1.0f, 1.0f);
    const float b = platform::Random::Range(-1.0f, 1.0f);
    // The scatter area is a square, up to dropRadius along each axis. The height comes from the
    // zone and not from the slot, so a block mined from layer 3 lands at the same level as one
    // from the ground.
    return {slotPosition.x + a * dropRadius, transform()->position().y + 0.5f, slotPosition.z + b * dropRadius};
}

void MiningZoneSolid::DropThing(const ThingPtr& thing, const Vector3& slotPosition, const MiningUnit* miner) {
    Vector3 position = DropPosition(slotPosition);
    if (miner) position = miner->DropSpotWithinReach(position);
    if (DropItemController* drops = DropController()) drops->AddItem(thing, position, MINED_DROP_LOCK_SECONDS);
}

DropItemController* MiningZoneSolid::DropController() {
    if (!dropItemController) dropItemController = InGameContext::Find<DropItemController>();
    return dropItemController.Get();
}

// Finds the nearest block in reach, or an empty result without a unit or a block. In columns that
// search yields a ground block, so the layer is then raised to the highest filled one; taking the
// ground block first would leave the rest of the column hanging.
MiningResult MiningZoneSolid::Mine(MiningUnit* forUnit, int multiplier, float miningRange) {
    if (!forUnit) return MiningResult::Empty();
    BlockIndex index = GetNearestIndex(forUnit->transform()->position(), miningRange);
    if (!index.IsValid()) return MiningResult::Empty();
    if (structureType == StructureType::Columns) {
        for (int layer = LayerCount() - 1; layer >= 0; --layer)
            if (blocks[layer][index.Index].Thing) {
                index.Layer = layer;
                break;
            }
    }
    return MineBlock(index, multiplier, forUnit);
}

MiningResult MiningZoneSolid::MineBlock(BlockIndex index, int multiplier, const MiningUnit* miner) {
    Block& block = blocks[index.Layer][index.Index];
    if (!block.Thing) {
        platform::Log::Error("Something wrong? miss blok");
        return MiningResult::Empty();
    }
    // Thing and position are copied out because ClearMinedBlock resets the slot that block refers
    // to, and ReportMined still needs both.
    const ThingPtr thing = block.Thing;
    const Vector3 slotPosition = block.Position;
    ThingOcclusion::Clear(thing.get());
    DropThing(thing, slotPosition, miner);
    ClearMinedBlock(index);
    return ReportMined(thing, multiplier, slotPosition, miner);
}

void MiningZoneSolid::ClearMinedBlock(BlockIndex index) {
    blocks[index.Layer][index.Index] = Block{};
    occlusion.MarkAround(index.Layer * PointCount() + index.Index);
    --blocksCount[index.Layer];
    // Has to follow the reset of the slot: in random structures the column is searched again, and
    // the mined block would otherwise still count and keep the box.
    UpdateCollision(index, false);
}

MiningResult MiningZoneSolid::ReportMined(const ThingPtr& thing, int multiplier, const Vector3& slotPosition,
                                          const MiningUnit* miner) {
    ThingConfig* kind = thing->Config();
    // Starts at 1 because the mined thing itself is the first copy: a multiplier of 3 adds two
    // extras, while 1 or less adds none.
    for (int copy = 1; copy < multiplier; ++copy) {
        ThingPtr extra = kind->CrateOne(thing->Position(), platform::IdentityRotation(), platform::Vectors::one);
        if (extra) DropThing(extra, slotPosition, miner);
    }
    MarkMeOnSaveData();
    // Raised after slot, count and collision are updated, so listeners that ask CanMine get the
    // state without this block. Listeners to onMined hear of it after those to onChange.
    onChange.Raise(this);

    MiningResult result;
    result.Successes = true;
    result.SpawnedCount = 1;
    result.BlockPosition = thing->Position();
    result.ThingConfig = kind;
    onMined.Raise(result);
    return result;
}

MiningZoneSolid::BlockIndex MiningZoneSolid::GetNearestIndexOfKind(const Vector3& forPos,
                                                                   const ThingConfig* kind) const {
    BlockIndex best = BlockIndex::Invalid();
    float bestDistance = 0;
    for (int layer = 0; layer < LayerCount(); ++layer) {
        const auto& slots = blocks[layer];
        for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
            const Block& block = slots[index];
            if (!block.Thing || block.Thing->Config() != kind) continue;
            // In columns only the top block can go.
            if (structureType == StructureType::Columns && layer + 1 < LayerCount() && blocks[layer + 1][index].Thing)
                continue;
            const float distance = MathHelper::SqrDistance(block.Position, forPos);
            // The strict comparison keeps the first block found on a tie, which is the lower layer
            // and then the lower index.
            if (!best.IsValid() || distance < bestDistance) {
                best = {layer, index};
                bestDistance = distance;
            }
        }
    }
    return best;
}

// Takes blocks out as mining would, nearest to the unit first, but drops nothing: the caller has already handed
// their things over.
int MiningZoneSolid::RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) {
    if (!thingConfig || maxCount <= 0 || blocks.empty()) return 0;
    // Distances are taken from the unit, or from the zone itself when there is no unit.
    const Vector3 from = forUnit ? forUnit->transform()->position() : transform()->position();
    int removed = 0;
    while (removed < maxCount) {
        // The search is repeated for each block because taking a top block uncovers the one below.
        // In a column A, B, A from the ground up, a request for five A takes only the top one: B
        // then covers the other, and the result is 1.
        const BlockIndex index = GetNearestIndexOfKind(from, thingConfig);
        if (!index.IsValid()) break;
        Block& block = blocks[index.Layer][index.Index];
        block.Thing->Destroy(0);
        block = Block{};
        --blocksCount[index.Layer];
        UpdateCollision(index, false);
        ++removed;
    }
    // The whole batch is saved and announced once, and not at all when nothing matched.
    if (removed > 0) {
        MarkMeOnSaveData();
        onChange.Raise(this);
    }
    return removed;
}

bool MiningZoneSolid::ColumnHasBlock(int index) const {
    for (const auto& layer : blocks)
        if (layer[index].Thing) return true;
    return false;
}

// Makes a column's single box match its blocks. In columns only changes to the ground layer
// matter, and isExist is taken as given. In random structures isExist is replaced by a search of
// the column, so the slot must already hold its new state. Calling it again with no change does
// nothing.
void MiningZoneSolid::UpdateCollision(BlockIndex index, bool isExist) {
    if (index.Index < 0 || index.Index >= PointCount()) return;
    if (structureType == StructureType::Random)
        isExist = ColumnHasBlock(index.Index);
    else if (index.Layer != 0)
        return;

    auto& collision = collisions[index.Index];
    if (isExist && !collision && collisionObjectPrefab) {
        // The box is centred half a unit above the point and so covers the ground slot, whichever
        // layer the block is in.
        const Vector3 centre = spawnPoints[index.Index] + Vector3(0, 0.5f, 0);
        platform::GameObject* box = ObjectsPool::Pop(collisionObjectPrefab, centre, platform::IdentityRotation());
        if (box) {
            box->transform()->SetParent(transform(), true);
            box->SetActive(true);
        }
        // When the pool gives nothing the entry stays empty, so the next update of this column
        // tries again.
        collision = box;
    } else if (!isExist && collision) {
        ObjectsPool::Push(collision.Get());
        collision = nullptr;
    }
}

void MiningZoneSolid::UpdateTrigger() {
    MiningObjectsHelper::FitTrigger(this, spawnPoints);
}

// Regrows one group once the ground layer has thinned out enough; upper layers don't count. With
// 40 points, a fill rate of 0.8 and respawnEdge 0.5, 32 ground blocks are expected and regrowth
// starts at 16 or fewer.
void MiningZoneSolid::CheckRespawnRandomGroup() {
    if (!autoRespawn || levelsGenerationDatas.empty() || blocksCount.empty()) return;
    const int expected =
        MathHelper::RoundToInt(levelsGenerationDatas[0].FillRate * static_cast<float>(spawnPoints.size()));
    if (static_cast<float>(blocksCount[0]) <= respawnEdge * static_cast<float>(expected)) RespawnRandomGroup();
}

void MiningZoneSolid::RespawnRandomGroup() {
    if (groupIndexes.empty()) return;
    // The draw ignores how full a group is, so a group with no free column can come up; the zone
    // is then still saved and announced, though nothing grew.
    const auto& group = groupIndexes[platform::Random::Range(0, static_cast<int>(groupIndexes.size()))];
    for (int index : group) {
        // A column that still has its ground block is skipped whole, so partly mined columns
        // aren't topped up.
        if (blocks.empty() || blocks[0][index].Thing) continue;
        for (int layer = 0; layer < LayerCount(); ++layer) {
            // The first failed roll ends the column, in both structure types. With rates 0.8 and
            // 0.5, a column gets its ground block in 80% of cases and a second one in 40%.
            if (platform::Random::Value() > levelsGenerationDatas[layer].FillRate) break;
            // In columns a failed placement must stop the climb, or the next block would stand on
            // a gap. In random structures the slot may just be taken, and the layers above are
            // still tried.
            if (!CreateBlockAt({layer, index}) && structureType == StructureType::Columns) break;
        }
    }
    MarkMeOnSaveData();
    onChange.Raise(this);
}

// Splits the points into rectangular cells of roughly groupSize, the units in which the zone
// regrows. Groups hold indexes into spawnPoints, so they must be rebuilt whenever the points
// change. With no points there is one empty group.
void MiningZoneSolid::UpdateGroupIndexes() {
    groupIndexes.clear();
    if (spawnPoints.empty()) {
        groupIndexes.emplace_back();
        return;
    }
    float minX = spawnPoints[0].x, maxX = minX, minZ = spawnPoints[0].z, maxZ = minZ;
    for (const Vector3& p : spawnPoints) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    // The margin keeps the outermost points inside: cells exclude their right and far edges, so a
    // point exactly at maxX or maxZ would otherwise belong to no cell.
    const float x0 = minX - 0.01f, z0 = minZ - 0.01f;
    const float width = (maxX + 0.01f) - x0;
    const float depth = (maxZ + 0.01f) - z0;
    // Cells are stretched to fill the area, not cut off. For a width of 10.02 and groupSize 3
    // there are 3 columns, each 3.34 wide. An area narrower than groupSize still gets one.
    const int columns = std::max(1, static_cast<int>(std::floor(width / groupSize)));
    const int rows = std::max(1, static_cast<int>(std::floor(depth / groupSize)));
    const float cellWidth = width / static_cast<float>(columns);
    const float cellDepth = depth / static_cast<float>(rows);

    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const float left = x0 + static_cast<float>(c) * cellWidth,
                        right = x0 + static_cast<float>(c + 1) * cellWidth;
            const float near = z0 + static_cast<float>(r) * cellDepth, far = z0 + static_cast<float>(r + 1) * cellDepth;
            std::vector<int> group;
            for (int i = 0; i < PointCount(); ++i) {
                const Vector3& p = spawnPoints[i];
                if (p.x >= left && p.x < right && p.z >= near && p.z < far) group.push_back(i);
            }
            groupIndexes.push_back(std::move(group));
        }

    // Groups below this size are poured into the next one. With groupSize 3 the limit is ceil(9 *
    // 0.4) = 4, so sizes 2, 3, 1 become 5, 1. The last group has no next one and may stay small.
    const size_t limit = static_cast<size_t>(std::ceil(groupSize * groupSize * 0.4f));
    for (size_t i = 0; i + 1 < groupIndexes.size();) {
        if (groupIndexes[i].size() < limit) {
            auto& next = groupIndexes[i + 1];
            next.insert(next.end(), groupIndexes[i].begin(), groupIndexes[i].end());
            // The index stays put after the erase, because the merged group has moved into this
            // place and may itself still be too small.
            groupIndexes.erase(groupIndexes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void MiningZoneSolid::OnTriggerEnter(platform::Collider* other) {
    if (!autoRespawn || !other) return;
    auto* unit = other->GetComponent<MiningUnit>();
    if (!unit) return;
    // A unit is listed once however often it enters, for instance through several colliders.
    for (const auto& known : activeUnits)
        if (known.Get() == unit) return;
    activeUnits.emplace_back(unit);
}

void MiningZoneSolid::OnTriggerExit(platform::Collider* other) {
    if (!autoRespawn || !other) return;
    auto* unit = other->GetComponent<MiningUnit>();
    if (!unit) return;
    // References to units that no longer exist are dropped along with the leaving one; otherwise
    // they would keep the list from emptying and hold back the regrowth.
    std::erase_if(activeUnits,
                  [unit](const platform::Ref<MiningUnit>& known) { return !known || known.Get() == unit; });
    if (activeUnits.empty()) OnMinersLeft();
}

std::string MiningZoneSolid::GetSaveName() const {
    // The object's name is the key of the record, so renaming the object cuts it off from what was
    // saved, and names must be unique among these zones.
    return gameObject()->Name();
}

void MiningZoneSolid::UpdateSavableData() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->MiningZonesSolid) return;
    data->AddMiningZoneSolid(GetSaveName(), GetSaveData());
}

// Stores only the number of blocks in each column, in the order of spawnPoints. Neither kinds nor
// layers are kept: a random column with blocks in layers 0 and 2 is saved as 2.
std::shared_ptr<MiningZoneSolidSaveData> MiningZoneSolid::GetSaveData() const {
    auto record = std::make_shared<MiningZoneSolidSaveData>();
    record->Indexes.resize(spawnPoints.size(), 0);
    for (const auto& layer : blocks)
        for (size_t i = 0; i < layer.size(); ++i)
            if (layer[i].Thing) ++record->Indexes[i];
    return record;
}

bool MiningZoneSolid::SharesSaveName() const {
    for (auto* zone : platform::Scene::FindObjectsOfType<MiningZoneSolid>(true))
        if (zone != this && zone->GetSaveName() == GetSaveName()) return true;
    return false;
}

void MiningZoneSolid::Load() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->MiningZonesSolid) return;
    const auto record = data->MiningZonesSolid->Find(GetSaveName());
    if (!record) return;
    // Counts are matched to columns by position alone, so a record of another length can't be
    // applied, and with a shared name it might belong to the other zone. On refusal hasBlocks is
    // left alone, so a zone not yet filled is generated in Start.
    if (record->Indexes.size() != spawnPoints.size() || SharesSaveName()) {
        platform::Log::Error("Can't load different count! Maybe zones has equal names? name: {0}", GetSaveName());
        return;
    }
    LoadFrom(*record);
}

// Rebuilds the blocks from the column counts, drawing their kinds anew from the layers. The caller
// must have checked that the record has one entry per point.
void MiningZoneSolid::LoadFrom(const MiningZoneSolidSaveData& record) {
    occlusion.MarkAll();
    DestroyAllBlocks();
    for (int index = 0; index < PointCount(); ++index) {
        const int count = record.Indexes[index];
        if (structureType == StructureType::Columns) {
            // Columns have no gaps, so a count of 3 means layers 0, 1 and 2. A count above the
            // number of layers does no harm, as CreateBlockAt refuses layers out of range.
            for (int layer = 0; layer < count; ++layer)
                CreateBlockAt({layer, index});
        } else if (count > 0) {
            // In random structures the count only says whether the column had blocks; its layers
            // are rolled again. With two layers at 0.5 both rolls fail in a quarter of cases, and
            // one layer is then picked so that the column isn't lost.
            int passed = 0;
            for (int layer = 0; layer < LayerCount(); ++layer)
                if (platform::Random::Value() <= levelsGenerationDatas[layer].FillRate) {
                    ++passed;
                    CreateBlockAt({layer, index});
                }
            if (passed == 0) CreateBlockAt({platform::Random::Range(0, LayerCount()), index});
        }
    }
    UpdateTrigger();
    // Keeps a later Start from generating over the loaded blocks.
    hasBlocks = true;
}
