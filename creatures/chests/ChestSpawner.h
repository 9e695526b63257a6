#pragma once
#include "frame/save/SavableObjectBase.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <utility>
#include <vector>

class Chest;
class ChestConfig;
class ChestSaveData;

// Scatters chests of random kinds over a share of its spawn points and remembers which are still closed; a level
// replayed from its start scatters them anew.
class ChestSpawner : public SavableObjectBase {
public:
    // Indexes are kept as bytes.
    static constexpr int MAX_SPAWN_POINTS = 255;

    std::vector<::ChestConfig*> chestConfigs;
    std::vector<platform::Ref<platform::Transform>> transforms;
    float rate = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("chestConfigs", chestConfigs);
        v("transforms", transforms);
        v("rate", rate);
    }

    int ChestsTransformsCount();
    void SpawnChests();
    // None for an absent kind or an index out of range.
    Chest* SpawnNewChest(::ChestConfig* config, int posIndex);
    platform::Transform* GetChestTransform(int posIndex);
    // The closed chests with their spawn-point indexes, in the order they were placed.
    const std::vector<std::pair<platform::Ref<Chest>, uint8_t>>& ActiveChests() const { return activeChests; }

    std::string GetSaveName() const override;
    void Load() override;
    void UpdateSavableData() override;
    int GetMask() override;

private:
    ::ChestConfig* RandomKind() const;
    void OnChestOpened(Chest* chest);

    int chestsCount = 0;
    std::vector<std::pair<platform::Ref<Chest>, uint8_t>> activeChests;
    std::vector<platform::Subscription> openedSubscriptions;
};
