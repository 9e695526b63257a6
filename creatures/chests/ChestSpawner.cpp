/*
 * Fills spawn points with chests of random kinds and remembers which points still hold an unopened
 * one. Load either rolls a fresh set through SpawnChests or restores the saved points, and both go
 * through SpawnNewChest, which records the chest in activeChests and listens for its opening.
 * OnChestOpened takes it off that list, and UpdateSavableData writes the remaining indexes to the
 * save.
 */
#include "creatures/chests/ChestSpawner.h"

#include "creatures/chests/Chest.h"
#include "creatures/chests/ChestConfig.h"
#include "frame/save/GameSaveData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"

#include <algorithm>

BLOCKYARD_REGISTER(ChestSpawner);

namespace {
constexpr int CHESTS_SECTION = 6;
}

int ChestSpawner::ChestsTransformsCount() {
    // The first positive count is kept, so later changes to the transforms list don't alter it; a
    // count of zero is worked out again on each call.
    if (chestsCount > 0) return chestsCount;
    chestsCount = std::clamp(static_cast<int>(transforms.size()), 0, MAX_SPAWN_POINTS);
    return chestsCount;
}

ChestConfig* ChestSpawner::RandomKind() const {
    if (chestConfigs.empty()) return nullptr;
    return chestConfigs[platform::Random::Range(0, static_cast<int>(chestConfigs.size()))];
}

void ChestSpawner::SpawnChests() {
    const int n = ChestsTransformsCount();
    std::vector<int> free(n);
    for (int i = 0; i < n; ++i)
        free[i] = i;
    // The fraction is cut off: a rate of 0.5 with 5 points gives 2 chests. Clamping the rate keeps
    // count within n, so the free list can't run out in the loop below.
    const int count = static_cast<int>(std::clamp(rate, 0.0f, 1.0f) * static_cast<float>(n));
    activeChests.clear();
    if (chestConfigs.empty() && count > 0)
        platform::Log::Error("The chest spawner {0} has no chest kinds", gameObject()->Name());
    for (int i = 0; i < count; ++i) {
        const int at = platform::Random::Range(0, static_cast<int>(free.size()));
        SpawnNewChest(RandomKind(), free[at]);
        // Taking the used point out of the list keeps two chests from sharing an index.
        free.erase(free.begin() + at);
    }
    OnChange.Raise();
}

Chest* ChestSpawner::SpawnNewChest(::ChestConfig* config, int posIndex) {
    if (!config || posIndex < 0 || posIndex >= ChestsTransformsCount()) return nullptr;
    platform::Transform* at = GetChestTransform(posIndex);
    Chest* chest = config->CrateOne(at->position(), at->rotation());
    if (!chest) return nullptr;
    // The index fits a byte only while MAX_SPAWN_POINTS is at most 256.
    activeChests.emplace_back(chest, static_cast<uint8_t>(posIndex));
    openedSubscriptions.push_back(chest->OnOpened.Subscribe([this](Chest* opened) { OnChestOpened(opened); }));
    return chest;
}

platform::Transform* ChestSpawner::GetChestTransform(int posIndex) {
    if (posIndex >= 0 && posIndex < static_cast<int>(transforms.size())) {
        if (platform::Transform* t = transforms[posIndex].Get()) return t;
        platform::Log::Error("Transform are null!!!");
        // An empty slot borrows the first point that still exists, and failing that the spawner's
        // own transform; the chest keeps the index it was asked for.
        for (const auto& other : transforms)
            if (platform::Transform* t = other.Get()) return t;
        platform::Log::Error("Didn't even find suitable transform!");
    } else {
        platform::Log::Error("Error while getting chest spawn transform");
    }
    return transform();
}

void ChestSpawner::OnChestOpened(Chest* chest) {
    auto found = std::ranges::find_if(activeChests, [chest](const auto& entry) { return entry.first.Get() == chest; });
    if (found == activeChests.end()) return;
    // OnOpened is raised as the opening starts, so a chest still playing its animation is already
    // saved as opened.
    activeChests.erase(found);
    OnChange.Raise();
}

std::string ChestSpawner::GetSaveName() const {
    // The name is the key of the save record, so spawners need distinct names, and renaming one
    // parts it from its saved state.
    return gameObject()->Name();
}

int ChestSpawner::GetMask() {
    return GameSaveData::SectionMask(CHESTS_SECTION);
}

void ChestSpawner::Load() {
    GameSaveData* data = GetSpecificSaveData();
    const auto record = data && data->Chests ? data->Chests->Find(GetSaveName()) : nullptr;
    if (!record) {
        SpawnChests();
        return;
    }
    // A record without indexes means that every chest was opened, so nothing is spawned; only a
    // missing record leads to a fresh set.
    if (!record->ActiveChestsIndexes) return;
    activeChests.clear();
    for (uint8_t index : *record->ActiveChestsIndexes)
        if (!SpawnNewChest(RandomKind(), index))
            platform::Log::Error("The chest spawner {0} skips its saved chest {1}: no such spawn point or kind",
                                 GetSaveName(), index);
}

void ChestSpawner::UpdateSavableData() {
    GameSaveData* data = GetSpecificSaveData();
    if (!data || !data->Chests) return;
    auto record = std::make_shared<ChestSaveData>();
    std::vector<uint8_t> indexes;
    for (const auto& [chest, index] : activeChests)
        indexes.push_back(index);
    // Left unset when no chest remains, which Load reads as all opened.
    if (!indexes.empty()) record->ActiveChestsIndexes = std::move(indexes);
    data->AddChest(GetSaveName(), record);
}
