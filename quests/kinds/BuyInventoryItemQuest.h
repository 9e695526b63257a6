#pragma once
#include "platform/core/Event.h"
#include "quests/kinds/MerchantQuest.h"

class BuyInventoryItemQuestConfig;
class InventoryItemConfigBase;

// Buy the level's item at the blacksmith. Done at once when an item of its kind and at least its tier is worn;
// passed over where no forge stands.
class BuyInventoryItemQuest : public MerchantQuest {
public:
    BuyInventoryItemQuest(BuyInventoryItemQuestConfig* config, const QuestGenerationData& generationData);

    BuyInventoryItemQuestConfig* ItemQuestConfig() const { return itemQuestConfig; }
    InventoryItemConfigBase* TargetItem() const { return targetItem; }

    std::string QuestName() const override { return "BuyInventoryItem"; }
    std::string GetDescription() const override;
    std::string GetQuestIcon() const override;
    std::optional<CollectResourceQuestResult> GetQuestTarget() override;
    bool NeedSkipOnShow() const override;

protected:
    void StartListen() override;
    void StopListen() override;
    void TryFinishImmediatelly() override;

private:
    BuyInventoryItemQuestConfig* itemQuestConfig = nullptr;
    InventoryItemConfigBase* targetItem = nullptr;
    platform::Subscription itemAdded;
};
