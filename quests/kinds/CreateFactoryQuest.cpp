/*
 * Follows one building's construction and guides the player through supplying it. SetBuilding
 * copies goal and progress from the building, and later progress is read from it again when the
 * construction reports being built. In the usual arrow mode a helper lives from start to stop, and
 * its zone changes run WorkWithThings, which picks between the site and a source of things. The
 * simple mode points straight at the site.
 */
#include "quests/kinds/CreateFactoryQuest.h"

#include "economy/backpack/BackPackController.h"
#include "frame/kit/Tovik.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "quests/hud/DestinationArrow.h"
#include "quests/planning/CollectResourcesQuestHelper.h"
#include "world/buildings/Building.h"

CreateFactoryQuest::CreateFactoryQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData)
    : BaseQuest(questBuilder, generationData), playerBackPack(generationData.PlayerBackPack) {}

CreateFactoryQuest::~CreateFactoryQuest() = default;

void CreateFactoryQuest::SetBuilding(::Building* value) {
    building = value;
    if (!value) return;
    // The goal must be set before the progress, which is compared with it. With an earlier goal of
    // 1, a progress of 4 out of 10 would complete the quest too soon.
    SetQuestDestinationValue(value->QuestDestinationValue());
    SetQuestCurrentValue(value->QuestCurrentValue());
    if (value->IsBuilt()) MarkAsRewardTaken();
}

std::string CreateFactoryQuest::QuestName() const {
    // The prefix is virtual, so the derived kinds change the name without overriding this method.
    return NamePrefix() + (building ? building->BuildingName() : std::string());
}

std::string CreateFactoryQuest::GetDescription() const {
    if (!building) return BaseQuest::GetDescription();
    return Tovik::getLocalizedString(building->QuestActionName()) + " " + GetSignedColor() +
           Tovik::getLocalizedString(building->BuildingName());
}

std::string CreateFactoryQuest::GetQuestIcon() const {
    platform::Sprite* icon = building ? building->BuildingIcon() : nullptr;
    return icon ? icon->Name() : BaseQuest::GetQuestIcon();
}

std::optional<CollectResourceQuestResult> CreateFactoryQuest::GetQuestTarget() {
    if (!building) return std::nullopt;
    return CollectResourceQuestResult(building->transform(), building->CurrentLandscapeZone());
}

ILockable* CreateFactoryQuest::Lockable() const {
    return building.Get();
}

void CreateFactoryQuest::StartListen() {
    IBuildableConstruction* construction = building ? building->BuildableConstruction() : nullptr;
    if (!construction) return;
    // The construction may be finished before listening starts, so its state is read directly. If
    // that completes the quest, StopListen has already run, and subscribing afterwards would leave
    // a finished quest listening.
    if (construction->IsCompleted()) {
        OnBuildingBuilded();
        if (IsCompleted()) return;
    }
    built = construction->OnBuilt().Subscribe([this] { OnBuildingBuilded(); });
}

void CreateFactoryQuest::StopListen() {
    built.Reset();
}

void CreateFactoryQuest::OnBuildingBuilded() {
    SetQuestCurrentValue(building ? building->QuestCurrentValue() : 0);
}

void CreateFactoryQuest::StartWorkWithArrowUsual() {
    // Must exist before the subscription and the first aiming below, which both use it.
    collectResourcesHelper = std::make_unique<CollectResourcesQuestHelper>();
    zoneChanged = collectResourcesHelper->OnActiveZoneChanged.Subscribe([this] { WorkWithThings(); });
    WorkWithThings();
}

void CreateFactoryQuest::StopWorkWithArrowUsual() {
    if (collectResourcesHelper) {
        collectResourcesHelper->Destroy();
        zoneChanged.Reset();
        collectResourcesHelper.reset();
    }
    StopWorkWithArrow();
}

void CreateFactoryQuest::RebuildArrowUsual() {
    if (Arrow()) WorkWithThings();
}

void CreateFactoryQuest::RebuildArrowSimple() {
    if (Arrow() && building) Arrow()->SetTarget(building->transform(), building->CurrentLandscapeZone(), false);
}

int CreateFactoryQuest::GetCountOfThings(::ThingConfig* thingConfig) const {
    return playerBackPack ? playerBackPack->CountOfThings(thingConfig) : 0;
}

void CreateFactoryQuest::WorkWithThings() {
    DestinationArrow* arrow = Arrow();
    if (!arrow || !building) return;
    const auto required = building->RequiredForBuild();
    // One fully carried kind is enough to send the player to the site: if 4 wood and 2 stone are
    // needed, carrying 4 wood and no stone already does it. Without the count test, a kind needing
    // 0 would always pass.
    for (const auto& [kind, count] : required)
        if (count >= 1 && GetCountOfThings(kind) >= count) {
            arrow->SetTarget(building->transform(), building->CurrentLandscapeZone(), false);
            return;
        }
    // Reached when no kind is carried in full. The first kind with a known source wins, in the
    // order of the list, not the nearest source among all kinds.
    if (collectResourcesHelper)
        for (const auto& [kind, count] : required) {
            if (count < 1) continue;
            // The context is a member reused for each kind and each call, so both fields are set
            // again before every search.
            context.OutCount = 0;
            context.DestinationCount = count;
            if (auto r = collectResourcesHelper->GetThingClosestTargetTransform(kind, context)) {
                arrow->SetTarget(r->Transform.Get(), r->ZoneConfig, true);
                return;
            }
        }
    // Neither the site nor a source applies, so the arrow is hidden but kept, and a later zone
    // change or rebuild can aim it again.
    arrow->Hide(nullptr);
}
