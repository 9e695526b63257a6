/*
 * Works out where a kind of thing can be had and turns that into a place for the arrow. The first
 * successful request for a kind records its source, and later requests start from that record. A
 * request served by a factory ends at its output or input point, or repeats itself for an
 * ingredient that has to be fetched first. Changes in the backpack, the followed factory or the
 * followed zone raise OnActiveZoneChanged, so that a listener can ask again.
 */
#include "quests/planning/CollectResourcesQuestHelper.h"

#include "economy/backpack/BackPackController.h"
#include "economy/factories/FactoryConfig.h"
#include "economy/factories/FactoryController.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "quests/hud/DestinationArrow.h"
#include "world/buildings/Building.h"
#include "world/buildings/BuildingType.h"
#include "world/mining/IMiningZone.h"
#include "world/mining/MiningController.h"

#include <limits>

namespace {
// Left squared because it is only compared: offsets of 3 and 4 give 25, not 5.
float SquaredDistance(const platform::Vector3& a, const platform::Vector3& b) {
    const platform::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

NearestBlock NearestOf(IMiningZone* zone) {
    // Measured from the zone's own object, not from the player, and with no distance limit.
    return zone->GetNearest(zone->SceneObject()->transform()->position(), std::numeric_limits<float>::max());
}
}  // namespace

CollectResourcesQuestHelper::CollectResourcesQuestHelper() {
    if (UserUnit* unit = InGameContext::Find<UserUnit>()) {
        UnitTransform = unit->transform();
        backPackController = unit->GetComponent<BackPackController>();
    }
    // Collected once, so a building that appears after the helper was made is not considered.
    for (Building* building : platform::Scene::FindObjectsOfType<Building>())
        buildings.emplace_back(building);
    miningController = InGameContext::Find<MiningController>();
    if (BackPackController* backpack = backPackController.Get()) {
        // Any thing raises the event, not just the wanted kind, since ingredients and free room
        // also decide the target.
        added = backpack->OnThingAdded.Subscribe([this](Thing*) { OnActiveZoneChanged.Raise(); });
        removed = backpack->OnThingRemoved.Subscribe([this](Thing*) { OnActiveZoneChanged.Raise(); });
        unpacking = backpack->OnChangeUnpacking.Subscribe([this](bool) { OnActiveZoneChanged.Raise(); });
    }
}

CollectResourcesQuestHelper::~CollectResourcesQuestHelper() {
    Destroy();
}

void CollectResourcesQuestHelper::Destroy() {
    // Runs twice when an owner calls it before deletion, as the destructor calls it again. The
    // recorded sources are kept.
    produced.Reset();
    lastFactory = nullptr;
    added.Reset();
    removed.Reset();
    unpacking.Reset();
    zoneChanged.Reset();
    lastMiningZone = nullptr;
}

platform::Vector3 CollectResourcesQuestHelper::PlayerPosition() const {
    return UnitTransform ? UnitTransform->position() : platform::Vector3(0);
}

platform::Transform* CollectResourcesQuestHelper::AnchorTransform() {
    if (!anchorTransform) anchorTransform = platform::GameObject::Create("anchorTransform")->transform();
    return anchorTransform.Get();
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::MarkerAt(const platform::Vector3& position,
                                                                                LandscapeZoneConfig* zone) {
    // One anchor serves all markers, so a new marker also moves the place held by an earlier
    // result.
    platform::Transform* marker = AnchorTransform();
    marker->SetPosition(position);
    return CollectResourceQuestResult(marker, zone);
}

LandscapeZoneConfig* CollectResourcesQuestHelper::ZoneOf(platform::GameObject* object) {
    auto* zone = object ? object->GetComponent<IInLandscapeZone>() : nullptr;
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

LandscapeZoneConfig* CollectResourcesQuestHelper::GetFactoryZoneConfig(FactoryController* factory) const {
    for (const auto& building : buildings)
        if (building && building->Factory() == factory) return ZoneOf(building->gameObject());
    return nullptr;
}

std::vector<FactoryController*> CollectResourcesQuestHelper::FindFactories(ThingConfig* config) const {
    std::vector<FactoryController*> found;
    for (const auto& building : buildings) {
        if (!building || building->BuildingType() != ::BuildingType::Factory) continue;
        // A factory is added once per matching output line; duplicates make no difference to
        // Nearest.
        for (const ProductionInfo& line : building->ProductionOut())
            if (line.Thing == config)
                if (auto* factory = building->GetComponentInChildren<FactoryController>(true)) found.push_back(factory);
    }
    return found;
}

FactoryController* CollectResourcesQuestHelper::Nearest(
    const std::vector<platform::Ref<FactoryController>>& factories) const {
    FactoryController* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& factory : factories) {
        if (!factory) continue;
        const float d = SquaredDistance(factory->transform()->position(), PlayerPosition());
        // The strict comparison keeps the earlier factory on a tie.
        if (d < bestDistance) bestDistance = d, best = factory.Get();
    }
    return best;
}

void CollectResourcesQuestHelper::Follow(FactoryController* factory) {
    produced.Reset();
    lastFactory = factory;
    if (factory) produced = factory->OnProduced.Subscribe([this] { OnActiveZoneChanged.Raise(); });
}

void CollectResourcesQuestHelper::Follow(IMiningZone* zone) {
    zoneChanged.Reset();
    lastMiningZone = zone;
    if (zone) zoneChanged = zone->OnChange().Subscribe([this](IMiningZone*) { OnActiveZoneChanged.Raise(); });
}

IMiningZone* CollectResourcesQuestHelper::FirstZoneWithBlock(ThingConfig* config, platform::Vector3* block) {
    if (!miningController) return nullptr;
    for (IMiningZone* zone : miningController->FindAll(config, PlayerPosition(), true)) {
        const NearestBlock nearest = NearestOf(zone);
        if (!nearest.Successes) continue;
        // Replaces the recorded zone, so the next search starts from one that had a block.
        activeMinerZones[config] = zone;
        if (block) *block = nearest.BlockPosition;
        return zone;
    }
    return nullptr;
}

bool CollectResourcesQuestHelper::RecordSource(ThingConfig* config) {
    // False covers both a recorded zone and nothing found at all, so callers look into
    // activeMinerZones next.
    if (IMiningZone* zone = miningController ? miningController->FindClosest(config, PlayerPosition()) : nullptr) {
        activeMinerZones[config] = zone;
        return false;
    }
    std::vector<FactoryController*> factories = FindFactories(config);
    if (factories.empty()) return false;
    auto& list = activeFactories[config];
    for (FactoryController* f : factories)
        list.emplace_back(f);
    return true;
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::GetThingClosestTargetTransform(
    ThingConfig* config, CollectResourcesContext& context) {
    if (auto found = activeFactories.find(config); found != activeFactories.end()) {
        FactoryController* factory = Nearest(found->second);
        // The cast picks the overload, as a bare nullptr would fit both.
        Follow(static_cast<FactoryController*>(nullptr));
        if (!factory || !factory->IsInitialized()) return std::nullopt;
        BackPackController* backpack = backPackController.Get();
        const int carried = backpack ? backpack->CountOfThings(config) : 0;
        const int capacity = backpack ? backpack->MaxThingsCount() : 0;
        Follow(factory);
        int got = context.OutCount;
        bool needInputs = true;
        if (factory->OutThingsCount() >= 1 || factory->CanProductItems()) {
            // With goal 10, capacity 20 and OutCount 0, 2 carried and 8 expected on the output
            // give 10, so the player is sent to the output; with 3 expected the sum is 5 and
            // inputs are needed.
            got = context.OutCount + carried + factory->EstimatedThingsOnOut();
            needInputs = got < context.DestinationCount && got < capacity;
        }
        LandscapeZoneConfig* zone = GetFactoryZoneConfig(factory);
        if (!needInputs) return MarkerAt(factory->OutThingsPosition(), zone);
        const auto& lines = factory->Config()->InInfos;
        for (const ProductionInfo& line : lines) {
            // Whole batches only: 9 carried ingredients at 2 per batch give 4. With nothing else
            // counted, that meets a goal of 4 and the arrow goes to the input point. The first
            // line to pass decides, and with a full backpack a single batch or product is enough.
            const int have = backpack && line.Count > 0 ? backpack->CountOfThings(line.Thing) / line.Count : 0;
            if (have + carried + got >= context.DestinationCount || have + carried >= capacity ||
                (have + carried > 0 && backpack && backpack->IsFull()))
                return MarkerAt(factory->InThingsPosition(), zone);
        }
        if (lines.empty()) return std::nullopt;
        const ProductionInfo* fetch = &lines.front();
        if (lines.size() >= 2) {
            const auto& stocks = factory->AllInThings();
            // Picks the first ingredient with less than one batch in stock: needing 2 and 3 with 2
            // and 1 stored, the second is fetched. If each has a batch, the first line stays
            // chosen.
            for (size_t i = 0; i < lines.size(); ++i)
                if (i < stocks.size() && static_cast<int>(stocks[i].things.size()) < lines[i].Count) {
                    fetch = &lines[i];
                    break;
                }
        }
        // The totals are restated in ingredients for the next search: at 2 per product, 3 got and
        // 10 wanted become 6 and 20. This changes the caller's context, which must be refilled
        // before a new search.
        context.OutCount = fetch->Count * got;
        context.DestinationCount = fetch->Count * context.DestinationCount;
        if (fetch->Thing == config) return std::nullopt;  // a recipe that eats its own product
        return GetThingClosestTargetTransform(fetch->Thing, context);
    }

    // RecordSource has filled activeFactories by the time of the repeated call, which therefore
    // takes the factory branch above.
    if (!activeMinerZones.count(config) && RecordSource(config) && Nearest(activeFactories[config]))
        return GetThingClosestTargetTransform(config, context);
    // Only the zone subscription is dropped; a factory followed by an outer call stays followed,
    // so its output still raises the event.
    Follow(static_cast<IMiningZone*>(nullptr));
    auto recorded = activeMinerZones.find(config);
    if (recorded == activeMinerZones.end() || !recorded->second) return std::nullopt;
    IMiningZone* zone = recorded->second.Get();
    NearestBlock block = NearestOf(zone);
    platform::Vector3 at = block.BlockPosition;
    // A recorded zone without a block gives way to the first listed zone that has one; if there is
    // none, there is no target.
    if (!block.Successes) {
        zone = FirstZoneWithBlock(config, &at);
        if (!zone) return std::nullopt;
    }
    Follow(zone);
    return MarkerAt(at, ZoneOf(zone->SceneObject()));
}

std::optional<CollectResourceQuestResult> CollectResourcesQuestHelper::GetQuestTarget(ThingConfig* config) {
    // Yields the source's own transform instead of the anchor and follows nothing, so earlier
    // markers and subscriptions stay as they are.
    if (auto found = activeFactories.find(config); found != activeFactories.end())
        if (FactoryController* factory = Nearest(found->second))
            return CollectResourceQuestResult(factory->transform(), GetFactoryZoneConfig(factory));
    if (!activeMinerZones.count(config) && RecordSource(config))
        if (FactoryController* factory = Nearest(activeFactories[config]))
            return CollectResourceQuestResult(factory->transform(), GetFactoryZoneConfig(factory));
    auto recorded = activeMinerZones.find(config);
    if (recorded == activeMinerZones.end() || !recorded->second) {
        platform::Log::Error("Can't find position for quest!!!");
        return std::nullopt;
    }
    IMiningZone* zone = recorded->second.Get();
    if (!zone->GetNearest(PlayerPosition(), std::numeric_limits<float>::max()).Successes) {
        zone = FirstZoneWithBlock(config, nullptr);
        if (!zone) {
            platform::Log::Error("Can't find position for quest!!!");
            return std::nullopt;
        }
    }
    return CollectResourceQuestResult(zone->SceneObject()->transform(), ZoneOf(zone->SceneObject()));
}

bool CollectResourcesQuestHelper::SetTargetToClosestThing(ThingConfig* config, DestinationArrow* destinationArrow,
                                                          CollectResourcesContext& context) {
    auto result = GetThingClosestTargetTransform(config, context);
    // Without a result the arrow keeps its state, and false leaves the choice of what to show to
    // the caller.
    if (!result) return false;
    destinationArrow->SetTarget(result->Transform.Get(), result->ZoneConfig, true);
    return true;
}
