/*
 * Runs a pit whose blocks are mined layer by layer from the top. Start generates the blocks,
 * refills at once if too few came out, and places the stairs. Mine and RemoveCount both work on
 * the layer given by OpenLayer, which reads blocksCount, so those counts have to match the filled
 * slots in blocks. When the miners have left, CheckRespawn compares the filled total with
 * respawnEdge, and Respawn adds new blocks from the deepest layer up.
 */
#include "world/mining/VerticalMiningZoneSolid.h"

#include "economy/drops/DropItemController.h"
#include "economy/things/ThingConfig.h"
#include "frame/helpers/MathHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/physics/BoxCollider.h"
#include "world/buildings/Building.h"
#include "world/mining/MiningUnit.h"
#include "world/traversal/Stairs.h"

#include <algorithm>

BLOCKYARD_REGISTER(VerticalMiningZoneSolid);

using platform::Vector3;

namespace {}  // namespace

// The base's start would restore the saved record: a pit never does.
void VerticalMiningZoneSolid::Start() {
    if (LayerCount() == 0) platform::Log::Error("Pit {0} has no layers", gameObject()->Name());
    // Generation has to come before CheckRespawn, which would otherwise count an empty pit.
    if (!hasBlocks) Generate();
    CheckRespawn();
    PrepareStairs();
}

void VerticalMiningZoneSolid::PrepareStairs() {
    if (!stairsPrefab || !stairsPosition) {
        platform::Log::Warning("stairs prefab or position not installed");
        return;
    }
    platform::GameObject* stairs = platform::Instantiate(stairsPrefab, stairsPosition->position(),
                                                         platform::IdentityRotation(), stairsPosition.Get());
    placedStairs = stairs;
    if (!stairs || !forcefullyForbidChangeZoneByStairs) return;
    if (auto* climb = stairs->GetComponentInChildren<Stairs>()) climb->ForbidChangeZone();
}

Vector3 VerticalMiningZoneSolid::GetBotsAnchorPosition() const {
    if (botsAnchorPosition) return botsAnchorPosition->position();
    if (stairsPosition) {
        const Vector3 stairs = stairsPosition->position();
        return {stairs.x, transform()->position().y, stairs.z};
    }
    platform::Log::Error("Didn't set bots anchor position for {0}", gameObject()->Name());
    return transform()->position();
}

bool VerticalMiningZoneSolid::CanMine() const {
    return std::any_of(blocksCount.begin(), blocksCount.end(), [](int count) { return count > 0; });
}

// Each layer is one unit high and a block's centre sits half a unit down: under a point at height
// 10, layer 2 is centred at 7.5.
Vector3 VerticalMiningZoneSolid::GetPosition(BlockIndex index) const {
    return spawnPoints[index.Index] - Vector3(0, static_cast<float>(index.Layer) + 0.5f, 0);
}

// The slot must be filled when this is called: the layer's count drops by one without a test, and
// OpenLayer and CheckRespawn rely on it.
void VerticalMiningZoneSolid::ClearMinedBlock(BlockIndex index) {
    Block& block = blocks[index.Layer][index.Index];
    if (block.CollisionObject) platform::Destroy(block.CollisionObject.Get());
    block = Block{};
    --blocksCount[index.Layer];
}

void VerticalMiningZoneSolid::DestroyAllBlocks() {
    for (auto& layer : blocks)
        for (Block& block : layer)
            if (block.CollisionObject) {
                // The boxes go while the slots still hold the references to them; the base version
                // runs afterwards.
                platform::Destroy(block.CollisionObject.Get());
                block.CollisionObject = nullptr;
            }
    MiningZoneSolid::DestroyAllBlocks();
}

void VerticalMiningZoneSolid::Generate() {
    DestroyAllBlocks();
    // A block always hangs from a block above it.
    GenerateBlocks(true);
    UpdateTrigger();
    hasBlocks = true;
}

// Returns false if no thing could be placed, and Respawn then leaves that layer. The collision
// object is optional: without a prefab the block still counts as created.
bool VerticalMiningZoneSolid::CreateBlockAt(BlockIndex index) {
    Block* block = PlaceThingAt(index);
    if (!block) return false;
    if (collisionObjectPrefab) {
        platform::GameObject* box =
            platform::Instantiate(collisionObjectPrefab, block->Position, platform::IdentityRotation());
        if (box) {
            box->transform()->SetParent(transform(), true);
            box->SetActive(true);
        }
        block->CollisionObject = box;
    }
    return true;
}

// With counts 0, 0, 4, 9 the answer is layer 2.
int VerticalMiningZoneSolid::OpenLayer() const {
    for (int layer = 0; layer < static_cast<int>(blocksCount.size()); ++layer)
        if (blocksCount[layer] > 0) return layer;
    return -1;
}

MiningZoneSolid::BlockIndex VerticalMiningZoneSolid::GetNearestIndex(const Vector3& forPos, float maxDistance) const {
    const int layer = OpenLayer();
    if (layer < 0) return BlockIndex::Invalid();
    const float reach = maxDistance * maxDistance;
    BlockIndex best = BlockIndex::Invalid();
    // Starting from the squared reach makes it the limit as well: with a range of 3, a block at
    // squared distance 9 is already out, because the comparison is strict.
    float bestDistance = reach;
    const auto& slots = blocks[layer];
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        if (!slots[index].Thing) continue;
        const float distance = MathHelper::SqrDistance(slots[index].Position, forPos);
        if (distance < bestDistance) {
            best = {layer, index};
            bestDistance = distance;
        }
    }
    return best;
}

void VerticalMiningZoneSolid::DropThing(const ThingPtr& thing, const Vector3& blockPosition, const MiningUnit* miner) {
    const float a = platform::Random::Range(-1.0f, 1.0f);
    const float b = platform::Random::Range(-1.0f, 1.0f);
    // The spot is spread over a square with sides of twice dropRadius and raised half a unit, from
    // the block's centre to its top. If there is a miner, it has the last word on the spot.
    Vector3 position(blockPosition.x + a * dropRadius, blockPosition.y + 0.5f, blockPosition.z + b * dropRadius);
    if (miner) position = miner->DropSpotWithinReach(position);
    if (DropItemController* drops = DropController()) drops->AddItem(thing, position, MINED_DROP_LOCK_SECONDS);
}

MiningResult VerticalMiningZoneSolid::Mine(MiningUnit* forUnit, int multiplier, float miningRange) {
    if (!forUnit) return MiningResult::Empty();
    const BlockIndex index = GetNearestIndex(forUnit->transform()->position(), miningRange);
    return index.IsValid() ? MineBlock(index, multiplier, forUnit) : MiningResult::Empty();
}

// Takes blocks of the kind out of the open layer, nearest first, without drops: the caller has handed their things
// over already.
int VerticalMiningZoneSolid::RemoveCount(MiningUnit* forUnit, ThingConfig* thingConfig, int maxCount) {
    if (!thingConfig || maxCount <= 0) return 0;
    const Vector3 from = forUnit ? forUnit->transform()->position() : transform()->position();
    int removed = 0;
    while (removed < maxCount) {
        // The open layer is looked up again for each block, so removal moves down once a layer is
        // emptied. It stops when the open layer holds other kinds only: asked for 5 with 3 of the
        // kind there among others, it returns 3.
        const int layer = OpenLayer();
        if (layer < 0) break;
        BlockIndex best = BlockIndex::Invalid();
        float bestDistance = 0;
        for (int index = 0; index < PointCount(); ++index) {
            const Block& block = blocks[layer][index];
            if (!block.Thing || block.Thing->Config() != thingConfig) continue;
            const float distance = MathHelper::SqrDistance(block.Position, from);
            if (!best.IsValid() || distance < bestDistance) {
                best = {layer, index};
                bestDistance = distance;
            }
        }
        if (!best.IsValid()) break;
        // The thing is destroyed first, because ClearMinedBlock resets the slot and with it the
        // pointer.
        blocks[best.Layer][best.Index].Thing->Destroy(0);
        ClearMinedBlock(best);
        ++removed;
    }
    if (removed > 0) {
        MarkMeOnSaveData();
        onChange.Raise(this);
    }
    return removed;
}

int VerticalMiningZoneSolid::FilledCount() const {
    int filled = 0;
    for (int count : blocksCount)
        filled += count;
    return filled;
}

void VerticalMiningZoneSolid::CheckRespawn() {
    // Without this, 0 filled of 0 total would pass the test below and start a respawn.
    if (LayerCount() == 0) return;
    const int total = LayerCount() * PointCount();
    // With 4 layers of 25 points and an edge of 0.25, the refill starts at 25 blocks or fewer.
    if (static_cast<float>(FilledCount()) <= respawnEdge * static_cast<float>(total)) Respawn();
}

// The deepest layers fill first; a new block needs none above it.
void VerticalMiningZoneSolid::Respawn() {
    // The budget is an upper limit across all layers: 50 percent of 4 layers with 25 points gives
    // 50 blocks. The integer division rounds down, so 3 layers of 3 points give 4.
    int budget = fillingPercentage * LayerCount() * PointCount() / 100;
    for (int layer = LayerCount() - 1; layer >= 0 && budget > 0; --layer) {
        if (blocksCount[layer] >= PointCount()) continue;
        const float fillRate = levelsGenerationDatas[layer].FillRate;
        for (int index = 0; index < PointCount() && budget > 0; ++index) {
            if (blocks[layer][index].Thing) continue;
            if (platform::Random::Value() > fillRate) break;
            if (!CreateBlockAt({layer, index})) break;
            --budget;
        }
    }
    MarkMeOnSaveData();
    onChange.Raise(this);
}

// Reaches from N units below the points to 1 above them, and 2 beyond the outer points sideways.
void VerticalMiningZoneSolid::UpdateTrigger() {
    if (spawnPoints.empty()) return;
    // Both corners start at the pit's local origin, so the box covers it sideways even if the
    // points all lie to one side.
    Vector3 lo(0), hi(0);
    for (const Vector3& point : spawnPoints) {
        const Vector3 local = transform()->InverseTransformPoint(point);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    const float layers = static_cast<float>(LayerCount());
    const Vector3 middle = (lo + hi) * 0.5f;
    auto* trigger = GetComponent<platform::BoxCollider>();
    if (!trigger) trigger = gameObject()->AddComponent<platform::BoxCollider>();
    trigger->SetIsTrigger(true);
    // With 4 layers and points at local height 0, the centre is at -1.5 and the height is 5, so
    // the box spans -4 to 1.
    trigger->SetCenter({middle.x, middle.y - (layers * 0.5f - 0.5f), middle.z});
    trigger->SetSize({hi.x - lo.x + 4, layers + 1, hi.z - lo.z + 4});
}
