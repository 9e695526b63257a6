#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class CharacterAspectsController;
class EnchantedToolsAspectConfig;
class EnchantedToolsOfferObject;
class MiningUnit;
struct MiningResult;

// Counts the player's mining hits and drops the enchanted-tools offer beside the player once enough were made:
// first after AttemptsToFirstAppear hits, then after a random number from RangeToNextAppears.
class EnchantedToolsSpawner : public platform::Component {
public:
    EnchantedToolsAspectConfig* config = nullptr;
    // Offers only while the level's last quest chain is current; a level without quests is always on it.
    bool useOnlyOnLastChain = false;

    template <class V>
    void Fields(V& v) {
        v("config", config);
        v("useOnlyOnLastChain", useOnlyOnLastChain);
    }

    void Start() override;
    void OnDestroy() override;

    void OnMine(const MiningResult& result);
    int AttemptsToShow() const;

    EnchantedToolsOfferObject* SpawnedBonus() const { return spawnedBonus.Get(); }
    int MinedItemsCount() const { return minedItemsCount; }
    int AttemptsToShowCount() const { return attemptsToShow; }

private:
    static platform::Vector3 DropDirection(const platform::Vector3& at, const MiningResult& result);

    platform::Ref<EnchantedToolsOfferObject> spawnedBonus;
    platform::Ref<CharacterAspectsController> aspectsController;
    int minedItemsCount = 0;
    int attemptsToShow = 0;
    bool isFirstAttempt = true;
    platform::Subscription mineSubscription;
};
