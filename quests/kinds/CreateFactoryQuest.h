#pragma once
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "quests/kinds/BaseQuest.h"
#include "quests/kinds/IBuildingQuest.h"
#include "quests/kinds/IQuestWithLockable.h"
#include "quests/planning/CollectResourcesContext.h"

#include <memory>

class BackPackController;
class CollectResourcesQuestHelper;

// Build one building of the level: done when its construction is built. The arrow leads to where the site's
// missing things are got, and to the site once the player carries all that is missing of one kind.
class CreateFactoryQuest : public BaseQuest, public IQuestWithLockable, public IBuildingQuest {
public:
    CreateFactoryQuest(IQuestBuilder* questBuilder, const QuestGenerationData& generationData);
    ~CreateFactoryQuest() override;

    // Takes goal and progress from the building; a building that already stands gives a paid quest.
    void SetBuilding(::Building* building);

    std::string QuestName() const override;
    std::string GetDescription() const override;
    std::string GetQuestIcon() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    ILockable* Lockable() const override;
    ::Building* Building() const override { return building.Get(); }
    bool CreatesFactory() const override { return true; }

    // The aiming step of the usual arrow mode.
    void WorkWithThings();
    int GetCountOfThings(::ThingConfig* thingConfig) const;

protected:
    void StartListen() override;
    void StopListen() override;
    void StartWorkWithArrowUsual() override;
    void StopWorkWithArrowUsual() override;
    void RebuildArrowUsual() override;
    void RebuildArrowSimple() override;

    virtual const char* NamePrefix() const { return "CreateFactory-"; }

private:
    void OnBuildingBuilded();

    std::unique_ptr<CollectResourcesQuestHelper> collectResourcesHelper;
    platform::Ref<::Building> building;
    platform::Ref<BackPackController> playerBackPack;
    CollectResourcesContext context;
    platform::Subscription built, zoneChanged;
};

// Build a building that is neither a factory nor a farm asked for as a factory.
class CreateBuildingQuest : public CreateFactoryQuest {
public:
    using CreateFactoryQuest::CreateFactoryQuest;

protected:
    const char* NamePrefix() const override { return "CreateBuilding-"; }
};

// Build a farm.
class CreateFarmQuest : public CreateFactoryQuest {
public:
    using CreateFactoryQuest::CreateFactoryQuest;

protected:
    const char* NamePrefix() const override { return "CreateFarm-"; }
};
