/*
 * Counts things of one config as they enter the player's backpack and points the arrow at where to
 * get the rest. Listening begins from the backpack's current count and then adds one for each
 * matching thing. The helper, made with the quest, finds targets for both arrow modes and signals
 * zone changes that re-aim the usual one. It is released when usual arrow work stops, so the
 * methods that use it test it first.
 */
#include "quests/kinds/CollectResourcesQuest.h"

#include "economy/backpack/BackPackController.h"
#include "economy/things/Thing.h"
#include "economy/things/ThingConfig.h"
#include "frame/kit/Tovik.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/planning/CollectResourcesQuestHelper.h"

CollectResourcesQuest::CollectResourcesQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData)
    : BaseQuest(questBuilder, generationData),
      playerBackPack(generationData.PlayerBackPack),
      collectResourcesHelper(std::make_unique<CollectResourcesQuestHelper>()) {}

CollectResourcesQuest::~CollectResourcesQuest() = default;

std::string CollectResourcesQuest::QuestName() const {
    return "CollectResource-" + (ThingConfig() ? ThingConfig()->Name() : std::string());
}

std::string CollectResourcesQuest::GetDescription() const {
    const std::string name = ThingConfig() ? Tovik::getLocalizedString(ThingConfig()->DescriptionName) : "";
    return Tovik::getLocalizedString("COLLECT") + " " + GetSignedColor() + name;
}

void CollectResourcesQuest::StartListen() {
    BackPackController* backpack = playerBackPack.Get();
    if (!backpack) return;
    added = backpack->OnThingAdded.Subscribe([this](Thing* thing) {
        // Progress only rises here; things that leave the backpack are not subtracted.
        if (thing && thing->Config() == ThingConfig()) SetQuestCurrentValue(currentValue + 1);
    });
    // Comes after subscribing because the count may already meet the goal. SetQuestCurrentValue
    // then calls StopListen, which must find the subscription in order to drop it. With 3 held and
    // a goal of 5, two more matching things finish the quest.
    SetQuestCurrentValue(backpack->CountOfThings(ThingConfig()));
}

void CollectResourcesQuest::StopListen() {
    added.Reset();
}

void CollectResourcesQuest::StartWorkWithArrowUsual() {
    if (!collectResourcesHelper) return;
    zoneChanged = collectResourcesHelper->OnActiveZoneChanged.Subscribe([this] { OnActiveZoneChanged(); });
    // Aims once right away, as the event only reports later changes.
    OnActiveZoneChanged();
}

void CollectResourcesQuest::StopWorkWithArrowUsual() {
    if (collectResourcesHelper) {
        zoneChanged.Reset();
        collectResourcesHelper->Destroy();
        collectResourcesHelper.reset();
    }
    // Returns at once when BaseQuest's StopWorkWithArrow made this call, because the arrow is
    // already cleared by then.
    StopWorkWithArrow();
}

std::optional<CollectResourceQuestResult> CollectResourcesQuest::GetQuestTarget() {
    return collectResourcesHelper ? collectResourcesHelper->GetQuestTarget(ThingConfig()) : std::nullopt;
}

void CollectResourcesQuest::RebuildArrowUsual() {
    if (Arrow()) OnActiveZoneChanged();
}

void CollectResourcesQuest::RebuildArrowSimple() {
    if (!collectResourcesHelper || !Arrow()) return;
    if (auto t = collectResourcesHelper->GetQuestTarget(ThingConfig()))
        Arrow()->SetTarget(t->Transform.Get(), t->ZoneConfig, false);
}

void CollectResourcesQuest::OnActiveZoneChanged() {
    if (!collectResourcesHelper || !Arrow()) return;
    context.OutCount = 0;
    // Asks only for what is still missing: a goal of 5 with 2 collected gives 3. If no source is
    // found, the arrow keeps its present target.
    context.DestinationCount = QuestDestinationValue() - currentValue;
    if (auto r = collectResourcesHelper->GetThingClosestTargetTransform(ThingConfig(), context))
        Arrow()->SetTarget(r->Transform.Get(), r->ZoneConfig, true);
}
