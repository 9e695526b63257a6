/*
 * Runs a building site: a layout of nodes, grouped by kind of thing, that units fill from their
 * backpacks. Init builds nodesMap from the configuration and the increased tables;
 * UpdateRequiredThings then derives the remaining counts and the fill rate from it, and has to
 * follow every change of a node. Things arrive through the trigger and its Delivery routine,
 * through the bulk transfer after an ad, by ForceFill or from a save. Saves name nodes by index,
 * so the numbering given in Init has to stay stable.
 */
#include "economy/constructions/ThingsPattern.h"

#include "economy/backpack/BackPackController.h"
#include "economy/constructions/IncreasedPatternsController.h"
#include "economy/things/IExtendedThingContainer.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingOcclusion.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/remote/ParsedRemoteData.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/OnTriggerObserver.h"
#include "player/units/UnitMovementStatesController.h"
#include "player/units/UserUnit.h"
#include "progression/InterstitialType.h"
#include "progression/InterstitialsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

BLOCKYARD_REGISTER(ThingsPattern);

namespace {

std::string KindName(const ThingConfig* kind) {
    return kind ? kind->Name() : std::string("null");
}

}  // namespace

void ThingsPattern::Awake() {
    positionManager = InGameContext::Find<ThingsPositionManager>();
    // The order matters: the increased tables must exist before Init adds their nodes, and the
    // base class gets its turn when the position manager and the nodes are in place.
    ClearChilds();
    GenerateIncreasedPatterns();
    Init();
    SavableObjectBase::Awake();
}

void ThingsPattern::SetPatternConfig(ThingsPatternConfig* config) {
    patternConfig = config;
    ClearChilds();
    // A layout set later gets its increased tables as one set in the scene does.
    GenerateIncreasedPatterns();
    Init();
}

void ThingsPattern::LateUpdate() {
    int filled = 0;
    for (const auto& [kind, nodes] : nodesMap)
        for (const PatternNode& node : nodes)
            filled += node.IsFilled() ? 1 : 0;
    // The neighbour search is repeated only when the number of filled nodes has changed.
    if (filled == shadedFilledCount) return;
    shadedFilledCount = filled;
    // Nodes stand on a half-unit lattice of the site's own space; below the lowest layer is the ground.
    const auto key = [](const platform::Vector3& p) {
        // Doubling turns half units into whole numbers: (0.5, 1, 2) becomes (1, 2, 4) and the key
        // (1 * 4096 + 2) * 4096 + 4 = 16785412. Keys stay distinct while the doubled y and z lie
        // within 2047 of zero.
        const glm::ivec3 k(glm::round(p * 2.0f));
        return (static_cast<int64_t>(k.x) * 4096 + k.y) * 4096 + k.z;
    };
    // A full pass of its own, because every filled cell must be known before the first block asks
    // about its neighbours.
    std::unordered_set<int64_t> solid;
    for (const auto& [kind, nodes] : nodesMap)
        for (const PatternNode& node : nodes)
            if (node.IsFilled()) solid.insert(key(node.Node.Position));
    for (const auto& [kind, nodes] : nodesMap)
        for (const PatternNode& node : nodes) {
            if (!node.IsFilled()) continue;
            const platform::Vector3 at = node.Node.Position;
            // A turned block's faces are not where the lattice says.
            if (node.Node.Rotation != platform::Vector3(0)) {
                ThingOcclusion::Clear(node.CurrentThing.get());
                continue;
            }
            ThingOcclusion::Set(node.CurrentThing.get(), [&](int dx, int dy, int dz) {
                const platform::Vector3 n = at + platform::Vector3(dx, dy, dz);
                // A block in the lowest layer at y = 0 asks below at y = -1 and finds ground, so
                // that side counts as covered.
                return n.y < 0 || solid.count(key(n)) > 0;
            });
        }
}

void ThingsPattern::ClearChilds() {
    // Placed things first, so their visuals go back to the pool instead of dying with the children.
    shadedFilledCount = 0;
    for (auto& [kind, nodes] : nodesMap)
        for (PatternNode& node : nodes)
            if (node.CurrentThing) {
                // The occlusion belongs to this place in the layout, so it is removed before the
                // visual can be used elsewhere.
                ThingOcclusion::Clear(node.CurrentThing.get());
                node.CurrentThing->Destroy();
                node.CurrentThing.reset();
            }
    for (platform::Transform* child : transform()->children())
        platform::Destroy(child->gameObject());
    nodesMap.Clear();
}

void ThingsPattern::GenerateIncreasedPatterns() {
    additiveIncreasedNodes.Clear();
    if (!patternConfig) return;
    // The configuration's own entries go first, so a remote entry that changes the same kind is
    // applied on top of them.
    WorkWithIncreasedPatterns(patternConfig->IncreasedInfos);
    if (::IncreasedPatternsController* remote = Game::IncreasedPatternsController())
        if (auto entries = remote->GetPatterns(patternConfig)) WorkWithIncreasedPatterns(*entries);
}

void ThingsPattern::WorkWithIncreasedPatterns(const std::vector<IncreasedCoefficientEditor>& entries) {
    for (const IncreasedCoefficientEditor& entry : entries) {
        const int count = patternConfig->GetCountOfThings(entry.Thing);
        if (count <= 0 || entry.Value == count) continue;
        // More things than nodes need extra nodes: 14 for 10 nodes adds 4. Fewer are handled below
        // by letting one thing fill several nodes.
        if (entry.Value > count) {
            additiveIncreasedNodes[entry.Thing] = entry.Value - count;
            continue;
        }
        // A value of 0 or less would need no things (or fewer than none): such an entry changes nothing.
        if (entry.Value <= 0) {
            platform::Log::Error("Coefficient less than 1. Must be greater! Break this on config = {0}, {1}",
                                 patternConfig->Name(), KindName(entry.Thing));
            continue;
        }
        // A lower requirement replaces extra nodes that an earlier list asked for.
        additiveIncreasedNodes.Erase(entry.Thing);
        // Nodes per thing: 4 things for 10 nodes give 1 / (4 / 10) = 2.5.
        const float coefficient = 1.0f / (static_cast<float>(entry.Value) / static_cast<float>(count));
        increasedPatterns[entry.Thing] = IncreasedPatternInfo{0, coefficient};
    }
}

void ThingsPattern::Init() {
    // Counts of an earlier layout would otherwise stay as kinds still to bring.
    remainsToBringThingCount.Clear();
    remainsToBringThingTypes.clear();
    nodesMap.Clear();
    if (patternConfig) {
        std::vector<::ThingConfig*> kinds;
        // Repeats are left in, since GetStages drops them.
        for (const auto& node : patternConfig->Nodes)
            if (node.Thing) kinds.push_back(node.Thing);
        static const ParsedRemotePatternStagesData noRemoteStages;
        const ::ParsedRemoteData* remote = Game::ParsedRemoteData();
        const auto& stagesData = remote ? remote->PatternStagesData() : noRemoteStages;
        // Indexing alone enters each stage kind with a count of 0; the nodes are counted on top of
        // that afterwards.
        for (const PatternStage& stage :
             PatternStage::GetStages(stagesData, patternConfig->Name(), patternConfig->Stages, kinds))
            for (const StageThing& item : stage.CompleteThings)
                if (item.Thing) remainsToBringThingCount[item.Thing];

        const auto& nodes = patternConfig->Nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (!nodes[i].Thing) continue;
            // The index is the position in the configuration's list, counting nodes without a
            // thing, so skipping those does not shift the numbers used by saves.
            nodesMap[nodes[i].Thing].push_back(PatternNode{nodes[i], static_cast<int>(i), nullptr});
            remainsToBringThingCount[nodes[i].Thing] += 1;
        }

        // Extra nodes are numbered after the configured ones: with 20 nodes, 3 extras of the first
        // kind get 20 to 22 and the next kind starts at 23.
        int next = static_cast<int>(nodes.size());
        for (const auto& [kind, extra] : additiveIncreasedNodes) {
            std::vector<PatternNode>* list = nodesMap.Find(kind);
            if (!list) {
                platform::Log::Error("Didn't find additive place for block {0}", KindName(kind));
                continue;
            }
            if (extra <= 0) continue;
            const int size = static_cast<int>(list->size());
            // Spreads the copies over the original nodes: 10 nodes and 4 extras give step 3 and
            // the sources 0, 3, 6 and 9. With 15 extras the step is 1 and the modulo starts again
            // at 0. The size is taken beforehand, so copies are not copied again.
            const int step = static_cast<int>(std::ceil(static_cast<float>(size) / static_cast<float>(extra)));
            for (int k = 0; k < extra; ++k) {
                // Copied by value, because push_back may reallocate the list it comes from.
                ThingsPatternConfig::Node pose = (*list)[(k * step) % size].Node;
                list->push_back(PatternNode{pose, next + k, nullptr});
            }
            next += extra;
        }
    }

    totalThingTypes.clear();
    totalThingCount.Clear();
    // Taken from nodesMap after the extras are in, so the totals include them.
    for (const auto& [kind, list] : nodesMap) {
        totalThingTypes.insert(kind);
        totalThingCount[kind] = static_cast<int>(list.size());
    }
    UpdateRequiredThings();
}

// Recounts from the nodes instead of adjusting old numbers, so it can follow any kind of change.
// With 12 nodes of which 3 are empty, the fill rate is 9 / 12 = 0.75.
void ThingsPattern::UpdateRequiredThings() {
    int filled = 0, all = 0;
    for (const auto& [kind, list] : nodesMap) {
        const int empty = static_cast<int>(
            std::count_if(list.begin(), list.end(), [](const PatternNode& n) { return !n.IsFilled(); }));
        remainsToBringThingCount[kind] = empty;
        if (empty > 0)
            remainsToBringThingTypes.insert(kind);
        else
            remainsToBringThingTypes.erase(kind);
        filled += static_cast<int>(list.size()) - empty;
        all += static_cast<int>(list.size());
    }
    // A layout without nodes is never complete.
    fillRate =
        all == 0 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(filled) / static_cast<float>(all);
}

void ThingsPattern::MarkAsMainConstruction() {
    // Delivery reads this flag: a main construction takes things without asking the backpack's
    // CanPlace.
    IsMainConstruction = true;
    ::InterstitialsController* ads = Game::InterstitialsController();
    showAdsOnClearUnit = ads && ads->ShowAdsOnPutOnMainBuilding();
}

int ThingsPattern::GetRemainingIncreasedThingsCount(int baseCount, const ::ThingConfig* thing) const {
    const IncreasedPatternInfo* info = increasedPatterns.Find(thing);
    const float coefficient = info ? info->IncreasedCoefficient : 1.0f;
    // Rounded up, since a part of a thing still costs a whole one: at coefficient 2.5, 10 empty
    // nodes need 4 things and 7 need 3. Kinds without an entry use 1, which leaves the count as it
    // is.
    return static_cast<int>(std::ceil(static_cast<float>(baseCount) / coefficient));
}

void ThingsPattern::VisitThingsToBring(const Visitor& visit) const {
    // Finished kinds are visited too, with a count of 0. The visitor gets both the empty nodes and
    // the things still to carry, which differ for kinds with a coefficient.
    for (const auto& [kind, count] : remainsToBringThingCount) {
        const bool allowed = !allowToGrabThings || allowToGrabThings->count(kind) > 0;
        visit(ThingToBring{kind, kind ? std::string_view(kind->Icon) : std::string_view(), count,
                           GetRemainingIncreasedThingsCount(count, kind), allowed});
    }
}

int ThingsPattern::NodesToFillFor(::ThingConfig* kind) const {
    if (!increasedPatterns.Contains(kind)) return 1;
    const int* remains = remainsToBringThingCount.Find(kind);
    const int empty = remains ? *remains : 0;
    const int things = GetRemainingIncreasedThingsCount(empty, kind);
    // Finds the fewest nodes whose filling lowers the number of things shown as needed. At
    // coefficient 2.5 with 10 empty, 9 and 8 still need 4 things but 7 need 3, so this thing fills
    // 3. The next ones fill 2, 3 and 2: four things for ten nodes.
    for (int k = 1; k < empty; ++k) {
        const int left = GetRemainingIncreasedThingsCount(empty - k, kind);
        if (left < things || left == 0) return k;
    }
    // The last thing fills all that is left. The minimum of 1 covers a kind with nothing empty.
    return std::max(empty, 1);
}

float ThingsPattern::DropSpeedAfter(int delivered) const {
    // Only steps present in both lists count. The thresholds have to rise, because the first one
    // that is not below the delivered number wins.
    const size_t steps = std::min(thingsSpeedCoefficients.size(), thingsCountAfterDestroyed.size());
    if (steps == 0) return thingsSpeedCoefficients.empty() ? 0.0f : thingsSpeedCoefficients.front();
    if (delivered >= thingsCountAfterDestroyed[steps - 1]) return thingsSpeedCoefficients[steps - 1];
    // With thresholds 5 and 10, 3 delivered things use the first value and 7 the second. Delivery
    // waits that many seconds, so a smaller value is faster.
    for (size_t i = 0; i < steps; ++i)
        if (thingsCountAfterDestroyed[i] >= delivered) return thingsSpeedCoefficients[i];
    return thingsSpeedCoefficients[steps - 1];
}

std::vector<ThingsPattern::PatternNode>* ThingsPattern::NodesOf(const ::ThingConfig* kind) {
    return nodesMap.Find(kind);
}

ThingsPattern::PatternNode* ThingsPattern::FirstEmptyNode(const ::ThingConfig* kind) {
    std::vector<PatternNode>* list = NodesOf(kind);
    if (!list) return nullptr;
    // List order decides what is filled first; extra nodes were appended and so come after the
    // configured ones of their kind.
    for (PatternNode& node : *list)
        if (!node.IsFilled()) return &node;
    return nullptr;
}

ThingPtr ThingsPattern::MakeThing(::ThingConfig* kind, const platform::Vector3& position) const {
    return kind->CrateOne(position, platform::IdentityRotation(), platform::Vectors::one);
}

void ThingsPattern::FlyToNode(const ThingPtr& thing, const PatternNode& node) {
    if (!positionManager) {
        PlaceAtNode(thing, node);
        return;
    }
    positionManager->MoveToNewOwner(thing, transform(), node.Node.Position, node.Node.Rotation, node.Node.Scale,
                                    std::nullopt, true, nullptr);
}

void ThingsPattern::PlaceAtNode(const ThingPtr& thing, const PatternNode& node) {
    // The parent is set first, as the pose that follows is relative to it.
    thing->SetParent(transform());
    thing->SetLocalPosition(node.Node.Position);
    thing->SetLocalRotation(platform::Euler(node.Node.Rotation));
    thing->SetLocalScale(node.Node.Scale);
}

const ThingsPattern::ThingSet& ThingsPattern::WantedKinds() {
    if (!allowToGrabThings) return remainsToBringThingTypes;
    // Narrows the allowed set itself, so a finished kind leaves it. An empty set allows nothing,
    // while an unset one allows whatever remains.
    std::erase_if(*allowToGrabThings, [&](const ::ThingConfig* kind) { return !remainsToBringThingTypes.count(kind); });
    return *allowToGrabThings;
}

bool ThingsPattern::DeliverFrom(IExtendedThingContainer& holder, const platform::Vector3& from,
                                CharacterSoundsController* sounds) {
    const ThingSet& kinds = WantedKinds();
    if (!holder.ContainsAnyThing(kinds)) return false;
    ThingPtr thing = holder.GetAnyThing(kinds);
    if (!thing) return false;
    ::ThingConfig* kind = thing->Config();
    if (!FirstEmptyNode(kind)) {
        // Same family but not a kind this site needs: it goes back rather than being lost.
        holder.AddThing(thing, false);
        return false;
    }
    // Taken before the first node is filled, since it depends on the remaining count.
    const int count = NodesToFillFor(kind);
    for (int i = 0; i < count; ++i) {
        PatternNode* node = FirstEmptyNode(kind);
        if (!node) break;
        // The delivered thing takes the first node and new ones, made at the giver's position,
        // take the rest. Assigning before the flight marks the node as filled, so the next search
        // moves on.
        node->CurrentThing = i == 0 ? thing : MakeThing(kind, from);
        FlyToNode(node->CurrentThing, *node);
    }
    // Raised once per delivered thing, however many nodes it fills, and before the counts are
    // renewed; OnChange follows when they are up to date.
    OnThingPlaced.Raise(kind);
    if (sounds) sounds->PlayDropItem();
    UpdateRequiredThings();
    OnChange.Raise();
    return true;
}

void ThingsPattern::ForceFill() {
    const platform::Vector3 origin = transform()->position();
    for (auto& [kind, list] : nodesMap)
        for (PatternNode& node : list)
            if (!node.IsFilled()) {
                node.CurrentThing = MakeThing(kind, origin);
                FlyToNode(node.CurrentThing, node);
            }
    // One recount and one OnChange for the whole fill; OnThingPlaced is not raised on this path.
    UpdateRequiredThings();
    OnChange.Raise();
}

void ThingsPattern::OnThingArriveNewParent(const ThingPtr& thing) {
    if (thing) thing->Destroy(0);
}

std::string ThingsPattern::GetSaveName() const {
    // Patterns that share a configuration would also share its name as save name, so a custom name
    // is what keeps their records apart.
    if (!customSaveName.empty()) return customSaveName;
    return patternConfig ? patternConfig->Name() : std::string();
}

void ThingsPattern::Load() {
    if (GetSaveName().empty()) return;
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->Patterns) return;
    std::shared_ptr<PatternSaveData> record = data->Patterns->Find(GetSaveName());
    if (!record) return;
    // Starts from empty nodes, so things placed before loading do not mix with the record. The
    // extra nodes come back in Init with the same indexes, as their table is not cleared here.
    ClearChilds();
    Init();
    ApplySaveData(*record);
}

void ThingsPattern::ApplySaveData(const PatternSaveData& record) {
    const platform::Vector3 origin = transform()->position();
    // On an inactive site the things are set straight into their nodes instead of being sent
    // there.
    const bool flies = gameObject()->activeInHierarchy();
    for (auto& [kind, list] : nodesMap)
        for (PatternNode& node : list) {
            if (node.IsFilled()) continue;
            // The same narrowing as when saving, so both sides compare equal numbers.
            const auto index = static_cast<uint16_t>(node.NodeIndex);
            // A completed record carries no indexes; its flag alone fills every node.
            if (!record.IsCompleted &&
                std::find(record.Indexes.begin(), record.Indexes.end(), index) == record.Indexes.end())
                continue;
            node.CurrentThing = MakeThing(kind, origin);
            if (flies)
                FlyToNode(node.CurrentThing, node);
            else
                PlaceAtNode(node.CurrentThing, node);
        }
    UpdateRequiredThings();
    OnChange.Raise();
}

void ThingsPattern::UpdateSavableData() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->Patterns) return;
    data->AddPattern(GetSaveName(), GetPatternSaveData());
}

std::shared_ptr<PatternSaveData> ThingsPattern::GetPatternSaveData() const {
    auto record = std::make_shared<PatternSaveData>();
    record->IsCompleted = IsCompleted();
    // The indexes are left out here because ApplySaveData does not look at them for a completed
    // pattern.
    if (record->IsCompleted) return record;
    for (const auto& [kind, list] : nodesMap)
        for (const PatternNode& node : list)
            if (node.IsFilled()) record->Indexes.push_back(static_cast<uint16_t>(node.NodeIndex));
    return record;
}

void ThingsPattern::OnEnable() {
    if (!triggerCollider) return;
    platform::GameObject* volume = triggerCollider->gameObject();
    observer = volume->GetComponent<OnTriggerObserver>();
    // Added once and found again on later enables, so the volume keeps a single observer.
    if (!observer) observer = volume->AddComponent<OnTriggerObserver>();
    enterSubscription =
        observer->OnEnter.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnEnter(o, c); });
    exitSubscription =
        observer->OnExit.Subscribe([this](OnTriggerObserver* o, platform::Collider* c) { OnExit(o, c); });
}

void ThingsPattern::OnDisable() {
    // The callbacks hold a bare pointer to this component, so they must not outlive its enabled
    // time; OnEnable subscribes anew.
    enterSubscription.Reset();
    exitSubscription.Reset();
    // Routines end with the component; forget them so a later visit starts clean.
    for (auto& [id, delivery] : deliveries)
        if (delivery.first) delivery.first->SetIsUnpacking(false);
    deliveries.clear();
}

void ThingsPattern::OnDestroy() {
    interstitialSubscription.Reset();
}

bool ThingsPattern::AbleBuildThings(platform::Collider* other) {
    if (!other) return false;
    auto* backpack = other->gameObject()->GetComponent<BackPackController>();
    return backpack && backpack->AbleBuildThings();
}

void ThingsPattern::OnEnter(OnTriggerObserver*, platform::Collider* other) {
    if (!AbleBuildThings(other)) return;
    auto* states = other->gameObject()->GetComponent<UnitMovementStatesController>();
    if (states && states->OnPVEZone()) return;
    auto* backpack = other->gameObject()->GetComponent<BackPackController>();
    // Ends an earlier routine of the same backpack, so entering twice does not make it unload at
    // double speed.
    StopDelivery(backpack);
    platform::RoutineHandle handle = StartRoutine(Delivery(backpack));
    deliveries[backpack->InstanceId()] = {backpack, handle};
}

void ThingsPattern::OnExit(OnTriggerObserver*, platform::Collider* other) {
    if (!AbleBuildThings(other)) return;
    StopDelivery(other->gameObject()->GetComponent<BackPackController>());
}

void ThingsPattern::StopDelivery(BackPackController* backpack) {
    if (!backpack) return;
    // Cleared before the lookup, so the flag goes down even when no delivery is registered.
    backpack->SetIsUnpacking(false);
    auto it = deliveries.find(backpack->InstanceId());
    if (it == deliveries.end()) return;
    // Stopped before the erase, because the handle lives in the erased entry.
    StopRoutine(it->second.second);
    deliveries.erase(it);
}

platform::Routine ThingsPattern::Delivery(platform::Ref<BackPackController> backpack) {
    if (showAdsOnClearUnit && backpack->GetComponent<UserUnit>() &&
        backpack->ContainsAnyThing(remainsToBringThingTypes)) {
        lastBackPack = backpack;
        ::InterstitialsController* ads = Game::InterstitialsController();
        if (ads && ads->AbleShow(InterstitialType::PutResourcesOnMainBuilding)) {
            // Subscribed before the ad is requested, so a notice raised during that call is not
            // missed.
            interstitialSubscription =
                ads->OnInterstitialTimePassed.Subscribe([this](int s) { OnInterstitialTimePassed(s); });
            ads->ShowInterstitial(InterstitialType::PutResourcesOnMainBuilding);
        }
    }
    droppedThingsCount = 0;
    currentDropSpeed = thingsSpeedCoefficients.empty() ? 0.0f : thingsSpeedCoefficients.front();
    platform::Ref<CharacterSoundsController> sounds = backpack->GetComponent<CharacterSoundsController>();
    while (true) {
        // The backpack may be destroyed during any wait, so it is tested at the start of each
        // round. Otherwise the routine runs until StopDelivery or the end of the component.
        if (!backpack) co_return;
        if ((!IsMainConstruction && !backpack->CanPlace()) || isLocked.Value()) {
            co_await platform::NextFrame{};
            continue;
        }
        // Waits instead of ending, so things picked up while standing in the trigger are delivered
        // without leaving it.
        if (!backpack->ContainsAnyThing(WantedKinds())) {
            backpack->SetIsUnpacking(false);
            co_await platform::NextFrame{};
            continue;
        }
        backpack->SetIsUnpacking(true);
        if (DeliverFrom(*backpack, backpack->transform()->position(), sounds.Get())) {
            // The count rises after the pause, so the first pause uses the first speed and the
            // second uses DropSpeedAfter(1).
            co_await platform::Seconds{currentDropSpeed};
            droppedThingsCount += 1;
            currentDropSpeed = DropSpeedAfter(droppedThingsCount);
        }
        co_await platform::NextFrame{};
    }
}

void ThingsPattern::OnInterstitialTimePassed(int) {
    // One transfer per ad: later notices are ignored until Delivery subscribes again.
    interstitialSubscription.Reset();
    if (!lastBackPack) return;
    // A copy, because the loop strikes out kinds while the member set must keep them for normal
    // deliveries.
    ThingSet kinds = remainsToBringThingTypes;
    if (allowToGrabThings) std::erase_if(kinds, [&](const ::ThingConfig* k) { return !allowToGrabThings->count(k); });
    while (lastBackPack->ContainsAnyThing(kinds)) {
        ThingPtr thing = lastBackPack->GetAnyThing(kinds);
        if (!thing) break;
        ::ThingConfig* kind = thing->Config();
        const IncreasedPatternInfo* info = increasedPatterns.Find(kind);
        PatternNode* node = FirstEmptyNode(kind);
        // This loop puts one thing into one node, so kinds with a coefficient other than 1 are
        // left to DeliverFrom. The thing goes back, and striking out its kind keeps the loop from
        // drawing it again.
        if ((info && std::abs(info->IncreasedCoefficient - 1.0f) > std::numeric_limits<float>::denorm_min()) || !node) {
            kinds.erase(kind);
            lastBackPack->AddThing(thing, false);
            continue;
        }
        node->CurrentThing = thing;
        FlyToNode(thing, *node);
        OnThingPlaced.Raise(kind);
        // The counts are renewed here only when a kind becomes full, which is when the wanted
        // kinds change; the recount after the loop covers the rest.
        if (!FirstEmptyNode(kind)) {
            UpdateRequiredThings();
            std::erase_if(kinds, [&](const ::ThingConfig* k) { return !remainsToBringThingTypes.count(k); });
        }
    }
    UpdateRequiredThings();
    OnChange.Raise();
    lastBackPack = nullptr;
}
