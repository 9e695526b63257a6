/*
 * Tracks which riding animals are owned and which one is mounted, and carries both between memory,
 * the preferences store and a cloud record. Animals are compared by pointer in memory but stored
 * by asset name, so each load looks the names up in the catalogue. Changes to the mount are saved
 * and announced through one event. Advertisement animals are a subset of the catalogue, and they
 * can be withdrawn when the game state reaches Finished.
 */
#include "progression/RidingAnimalsController.h"

#include "frame/remote/RemoteJson.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "progression/AllAnimalsConfig.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"

#include <fmt/format.h>

#include <algorithm>

RidingAnimalsController::RidingAnimalsController(AllAnimalsConfig* config) {
    if (config) allAnimals = config->AllAnimals;
    // Both lists must be filled before Load, which finds stored names only in the catalogue.
    // Without a config the catalogue is empty and nothing is owned.
    for (RidingAnimalAspectConfig* animal : allAnimals)
        if (animal && animal->FromAds) adsAnimalsConfigs.push_back(animal);
    Load();
}

// The key of one stored name: index 2 gives "RNSSCTN_2".
std::string RidingAnimalsController::GetNumberedAnimalIndex(int index) {
    return fmt::format("RNSSCTN_{0}", index);
}

bool RidingAnimalsController::Owns(const RidingAnimalAspectConfig* animal) const {
    return std::find(activeAnimals.begin(), activeAnimals.end(), animal) != activeAnimals.end();
}

RidingAnimalAspectConfig* RidingAnimalsController::FindByName(const std::string& name) const {
    for (RidingAnimalAspectConfig* animal : allAnimals)
        if (animal && platform::Resources::NameOf(animal) == name) return animal;
    return nullptr;
}

void RidingAnimalsController::Load() {
    int stored = platform::Prefs::GetInt(NUMBERS_KEY, 0);
    // Each animal of the catalogue is owned at most once, so a larger count means nothing more.
    int count = std::clamp(stored, 0, static_cast<int>(allAnimals.size()));
    if (count != stored)
        platform::Log::Error("The stored count of riding animals {0} is outside 0 to {1}; {2} are read", stored,
                             allAnimals.size(), count);
    for (int i = 0; i < count; ++i) {
        RidingAnimalAspectConfig* animal = FindByName(platform::Prefs::GetString(GetNumberedAnimalIndex(i)));
        // Names that are no longer in the catalogue, and repeated names, are dropped.
        if (animal && !Owns(animal)) activeAnimals.push_back(animal);
    }
    // The default -1 stands for no mount, as Save writes it.
    int index = platform::Prefs::GetInt(ACTIVE_ANIMAL_KEY, -1);
    if (index >= 0 && index < static_cast<int>(activeAnimals.size())) Mount(activeAnimals[index]);
}

void RidingAnimalsController::Save() {
    // The count bounds what Load reads, so old keys need no deleting: after going from three
    // animals to one, the names at 1 and 2 remain but only 0 is read.
    platform::Prefs::SetInt(NUMBERS_KEY, static_cast<int>(activeAnimals.size()));
    // A mount that is not owned is not stored: the index would name another animal on the next start.
    int mounted = -1;
    for (size_t i = 0; i < activeAnimals.size(); ++i) {
        platform::Prefs::SetString(GetNumberedAnimalIndex(static_cast<int>(i)),
                                   platform::Resources::NameOf(activeAnimals[i]));
        if (activeAnimal && activeAnimals[i] == activeAnimal) mounted = static_cast<int>(i);
    }
    platform::Prefs::SetInt(ACTIVE_ANIMAL_KEY, mounted);
    platform::Prefs::Save();
}

void RidingAnimalsController::Mount(RidingAnimalAspectConfig* animal) {
    if (animal == activeAnimal) return;
    if (activeAnimal) {
        // A switch from one animal to another announces null first, with ActiveAnimal already
        // null, so listeners see the old mount leave before the new one arrives.
        activeAnimal = nullptr;
        OnActiveAnimalChanged.Raise(nullptr);
    }
    activeAnimal = animal;
    // Saved before the event, so listeners run with the new mount already stored.
    Save();
    OnActiveAnimalChanged.Raise(activeAnimal);
}

void RidingAnimalsController::Unmount() {
    if (!activeAnimal) return;
    activeAnimal = nullptr;
    Save();
    OnActiveAnimalChanged.Raise(nullptr);
}

// Changes only the list in memory and raises no event; storing it is left to the caller.
void RidingAnimalsController::AddActiveAnimal(const std::vector<RidingAnimalAspectConfig*>& animals) {
    for (RidingAnimalAspectConfig* animal : animals) {
        if (Owns(animal)) continue;
        if (std::find(allAnimals.begin(), allAnimals.end(), animal) != allAnimals.end()) {
            activeAnimals.push_back(animal);
            continue;
        }
        platform::Log::Error("Didn't find animal with config = {0}",
                             animal ? platform::Resources::NameOf(animal) : std::string("none"));
    }
}

void RidingAnimalsController::AddMounts(const std::vector<RidingAnimalAspectConfig*>& animals, bool addAdsAnimals) {
    AddActiveAnimal(animals);
    if (addAdsAnimals) AddActiveAnimal(adsAnimalsConfigs);
    // Only the given list is searched, so an animal that came solely from adsAnimalsConfigs is
    // owned but not mounted here. One refused as outside the catalogue is passed over for the
    // next.
    for (RidingAnimalAspectConfig* animal : animals) {
        if (!Owns(animal)) continue;
        Mount(animal);
        return;
    }
    // Reached when none of the given animals is owned, as with an empty list; advertisement
    // animals added above are stored here.
    Save();
}

void RidingAnimalsController::OnGameStateChanged(GameState newState) {
    if (newState != GameState::Finished || activeAnimals.empty()) return;
    // One owned animal from outside the advertisement list keeps them all: two advertisement
    // animals alone are taken back, but with a third of another kind all three stay.
    bool onlyFromAds = std::all_of(activeAnimals.begin(), activeAnimals.end(), [this](RidingAnimalAspectConfig* a) {
        return std::find(adsAnimalsConfigs.begin(), adsAnimalsConfigs.end(), a) != adsAnimalsConfigs.end();
    });
    if (!onlyFromAds) return;
    ClearActiveAnimals();
    activeAnimal = nullptr;
    Save();
}

bool RidingAnimalsController::CloudSaveToJson::Equals(const CloudSaveToJson* other) const {
    if (!other) return false;
    const std::vector<std::string> none;
    // A missing list equals an empty one. Order counts: the same names in another order compare as
    // different.
    return mounted == other->mounted && activeAnimals.value_or(none) == other->activeAnimals.value_or(none);
}

platform::Json RidingAnimalsController::CloudSaveToJson::ToJson() const {
    platform::Json out = platform::Json::object();
    out["mounted"] = mounted;
    out["activeAnimals"] = activeAnimals ? platform::Json(*activeAnimals) : platform::Json(nullptr);
    return out;
}

std::optional<RidingAnimalsController::CloudSaveToJson> RidingAnimalsController::CloudSaveToJson::FromJson(
    const platform::Json& json) {
    // A null record means there is no save and is not logged, unlike a record of the wrong form.
    if (json.is_null()) return std::nullopt;
    if (!json.is_object()) {
        platform::Log::Error("RidingAnimals: unreadable cloud record: not an object");
        return std::nullopt;
    }
    CloudSaveToJson record;
    std::vector<std::string> misfits;
    RemoteJsonReader reader(json, misfits);
    record.Fields(reader);
    // Progress, not tuning: a record with a member that does not fit is refused whole, the owned mounts kept.
    if (!misfits.empty()) {
        platform::Log::Error("RidingAnimals: unreadable cloud record: {0}", misfits.front());
        return std::nullopt;
    }
    return record;
}

RidingAnimalsController::CloudSaveToJson RidingAnimalsController::SaveForCloud() const {
    CloudSaveToJson record;
    record.mounted = activeAnimal ? platform::Resources::NameOf(activeAnimal) : std::string();
    // Creates the list even when nothing is owned, so the record says "none" with an empty array
    // and not with null.
    record.activeAnimals.emplace();
    for (RidingAnimalAspectConfig* animal : activeAnimals)
        record.activeAnimals->push_back(animal ? platform::Resources::NameOf(animal) : std::string());
    return record;
}

void RidingAnimalsController::LoadFromCloud(const std::optional<CloudSaveToJson>& save) {
    // No record leaves the local animals alone; a present one replaces them and is not merged.
    if (!save) return;
    ClearActiveAnimals();
    if (save->activeAnimals)
        for (const std::string& name : *save->activeAnimals) {
            RidingAnimalAspectConfig* animal = FindByName(name);
            if (animal && !Owns(animal)) activeAnimals.push_back(animal);
        }
    // Runs after the list is filled, because Mount saves the list too. An empty or unknown name
    // dismounts.
    Mount(save->mounted.empty() ? nullptr : FindByName(save->mounted));
    // Mount returns without saving when the mount is unchanged, and the new list must be stored
    // even then.
    Save();
}
