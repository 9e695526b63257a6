/*
 * Counts things placed on the construction's pattern and steers the arrow between a source and the
 * construction. In the usual arrow mode a search helper reports changes, and WorkWithThings then
 * picks the target anew: the construction when the load is big enough or the backpack is full,
 * otherwise the next source. The simple mode aims straight at the construction and needs no
 * helper. Listening for progress and aiming the arrow start and stop separately.
 */
#include "quests/kinds/PutResourcesOnMainBuildingQuest.h"

#include "economy/backpack/BackPackController.h"
#include "economy/constructions/ThingsPattern.h"
#include "economy/things/ThingConfig.h"
#include "frame/kit/Tovik.h"
#include "frame/landscape/IInLandscapeZone.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "player/units/UserUnit.h"
#include "quests/QuestsChain.h"
#include "quests/QuestsController.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/planning/CollectResourcesQuestHelper.h"
#include "ui/widgets/UiThingsPatternInfo.h"

PutResourcesOnMainBuildingQuest::PutResourcesOnMainBuildingQuest(IQuestBuilder* questBuilder,
                                                                 const QuestGenerationData& data)
    : BaseQuest(questBuilder, data), mainPattern(data.MainPattern) {
    SetQuestDestinationValue(Increased(data.DestinationValue));
}

// Defaulted here, where CollectResourcesQuestHelper is a complete type; the header only declares
// it, and unique_ptr needs the full type to delete it.
PutResourcesOnMainBuildingQuest::~PutResourcesOnMainBuildingQuest() = default;

int PutResourcesOnMainBuildingQuest::Increased(int nodes) const {
    // Turns pattern nodes into carried things; without a pattern the number passes through
    // unchanged.
    return mainPattern ? mainPattern->GetRemainingIncreasedThingsCount(nodes, ThingConfig()) : nodes;
}

QuestsController* PutResourcesOnMainBuildingQuest::Controller() const {
    // A lookup that finds nothing is tried again on the next call.
    if (!questsController) questsController = InGameContext::Find<QuestsController>();
    return questsController.Get();
}

int PutResourcesOnMainBuildingQuest::GetBaseValue() const {
    QuestsController* controller = Controller();
    if (!controller) return 0;
    int sum = 0;
    for (const auto& chain : controller->QuestChains())
        for (const auto& quest : chain->Quests) {
            // Only quests ahead of this one count, in chain order: with goals of 5 and 10 before
            // it, the result is 15. A quest that is in no chain gets the sum over all of them.
            if (quest.get() == this) return sum;
            auto* other = dynamic_cast<PutResourcesOnMainBuildingQuest*>(quest.get());
            if (other && other->ThingConfig() == ThingConfig()) sum += other->QuestDestinationValue();
        }
    return sum;
}

std::string PutResourcesOnMainBuildingQuest::QuestName() const {
    return "PutResourcesOnMain-" + (ThingConfig() ? ThingConfig()->Name() : std::string());
}

std::string PutResourcesOnMainBuildingQuest::GetDescription() const {
    const std::string name = ThingConfig() ? Tovik::getLocalizedString(ThingConfig()->DescriptionName) : "";
    return Tovik::getLocalizedString("BRING_ON_MAIN_CURRENT", std::string(GetSignedColor()) + name + "</color>");
}

void PutResourcesOnMainBuildingQuest::StartListen() {
    if (!mainPattern) return;
    placed = mainPattern->OnThingPlaced.Subscribe([this](::ThingConfig* thing) {
        if (thing == ThingConfig()) SetQuestCurrentValue(currentValue + 1);
    });
    const int* total = mainPattern->TotalThingCount().Find(ThingConfig());
    const int* remains = mainPattern->RemainsToBringThingCount().Find(ThingConfig());
    // Both counts are converted before subtracting, so progress has the goal's unit: if the total
    // converts to 20 and the remainder to 8, progress starts at 12. A kind missing from a table
    // counts as 0.
    SetQuestCurrentValue(Increased(total ? *total : 0) - Increased(remains ? *remains : 0));
}

void PutResourcesOnMainBuildingQuest::StopListen() {
    placed.Reset();
}

platform::Transform* PutResourcesOnMainBuildingQuest::GetPatternQuestTarget() const {
    if (!mainPattern) return nullptr;
    if (auto* info = mainPattern->GetComponentInParent<UiThingsPatternInfo>(true))
        if (info->TargetTransform()) return info->TargetTransform();
    return mainPattern->transform();
}

void PutResourcesOnMainBuildingQuest::StartWorkWithArrowUsual() {
    // The old subscription belongs to the previous helper's event, so it goes before that helper
    // is replaced.
    zoneChanged.Reset();
    collectResourcesHelper = std::make_unique<CollectResourcesQuestHelper>();
    zoneChanged = collectResourcesHelper->OnActiveZoneChanged.Subscribe([this] { WorkWithThings(); });
    WorkWithThings();
}

void PutResourcesOnMainBuildingQuest::StopWorkWithArrowUsual() {
    if (collectResourcesHelper) {
        collectResourcesHelper->Destroy();
        zoneChanged.Reset();
        collectResourcesHelper.reset();
    }
    StopWorkWithArrow();
}

void PutResourcesOnMainBuildingQuest::RebuildArrowUsual() {
    if (Arrow()) WorkWithThings();
}

void PutResourcesOnMainBuildingQuest::RebuildArrowSimple() {
    if (Arrow()) Arrow()->SetTarget(GetPatternQuestTarget(), MainZone(), false);
}

void PutResourcesOnMainBuildingQuest::WorkWithThings() {
    DestinationArrow* arrow = Arrow();
    if (!arrow || !collectResourcesHelper) return;
    const int need = QuestDestinationValue() - currentValue;
    BackPackController* backpack = collectResourcesHelper->BackPack();
    if (need < 0 || (backpack && backpack->IsUnpacking())) {
        arrow->Hide(nullptr);
        return;
    }
    const int carried = backpack ? backpack->CountOfThings(ThingConfig()) : 0;
    // Goal 10 and progress 4 leave a need of 6: carrying 6, or only 3 with a full backpack, leads
    // to the construction, while 3 with room left leads to a source. A count of 1 or more implies
    // a backpack, so IsFull is not called through null.
    if (carried >= 1 && (carried >= need || backpack->IsFull())) {
        arrow->SetTarget(GetPatternQuestTarget(), MainZone(), false);
        return;
    }
    // The search rewrites these totals as it descends through recipes, so they are set afresh
    // every time.
    context.OutCount = 0;
    context.DestinationCount = need;
    if (auto r = collectResourcesHelper->GetThingClosestTargetTransform(ThingConfig(), context))
        arrow->SetTarget(r->Transform.Get(), r->ZoneConfig, true);
    else
        arrow->Hide(nullptr);
}

LandscapeZoneConfig* PutResourcesOnMainBuildingQuest::MainZone() const {
    auto* zone = mainPattern ? mainPattern->GetComponentInParent<IInLandscapeZone>(true) : nullptr;
    return zone ? zone->CurrentLandscapeZone() : nullptr;
}

std::optional<CollectResourceQuestResult> PutResourcesOnMainBuildingQuest::GetQuestTarget() {
    auto* unit = InGameContext::Find<UserUnit>();
    const std::string thingName = ThingConfig() ? ThingConfig()->Name() : std::string("(none)");
    if (!unit) {
        platform::Log::Error("Didn't find spawner for resource = {0}", thingName);
        return CollectResourceQuestResult(GetPatternQuestTarget(), nullptr);
    }
    auto* backpack = unit->GetComponent<BackPackController>();
    if (backpack && backpack->CountOfThings(ThingConfig()) >= 1)
        return CollectResourceQuestResult(GetPatternQuestTarget(), MainZone());
    // A helper made here has no zoneChanged subscription; StartWorkWithArrowUsual replaces it when
    // that mode begins.
    if (!collectResourcesHelper) collectResourcesHelper = std::make_unique<CollectResourcesQuestHelper>();
    // One carried thing is enough here, so the search asks for 1, and a local context leaves the
    // arrow's totals alone.
    CollectResourcesContext search;
    search.DestinationCount = 1;
    if (auto r = collectResourcesHelper->GetThingClosestTargetTransform(ThingConfig(), search)) return r;
    platform::Log::Error("Didn't find spawner for resource = {0}", thingName);
    return CollectResourceQuestResult(GetPatternQuestTarget(), nullptr);
}
