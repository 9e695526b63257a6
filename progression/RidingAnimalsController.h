#pragma once
#include "frame/states/IGameStateListener.h"
#include "platform/core/Event.h"

#include <string>
#include <vector>

class AllAnimalsConfig;
class RidingAnimalAspectConfig;

// The riding animals the player owns and the one mounted, kept in the preferences store by asset name.
class RidingAnimalsController : public IGameStateListener {
public:
    static constexpr const char* NUMBERS_KEY = "RDNSM_CNT";
    static constexpr const char* ACTIVE_ANIMAL_KEY = "CTVNT_KN";

    // Takes the catalogue and loads the owned and mounted animals.
    explicit RidingAnimalsController(AllAnimalsConfig* allAnimalsConfig);

    const std::vector<RidingAnimalAspectConfig*>& ActiveAnimals() const { return activeAnimals; }
    RidingAnimalAspectConfig* ActiveAnimal() const { return activeAnimal; }
    // The mounted animal changed; null means dismounted.
    platform::Event<RidingAnimalAspectConfig*> OnActiveAnimalChanged;

    static std::string GetNumberedAnimalIndex(int index);
    void Load();
    void Save();
    void Mount(RidingAnimalAspectConfig* animal);
    void Unmount();
    // Owns the given animals (and the advertisement ones when asked), then mounts the first owned one given.
    void AddMounts(const std::vector<RidingAnimalAspectConfig*>& animals, bool addAdsAnimals);
    // Animals outside the catalogue are logged and skipped.
    void AddActiveAnimal(const std::vector<RidingAnimalAspectConfig*>& animals);
    void ClearActiveAnimals() { activeAnimals.clear(); }
    // Owns every animal of the catalogue and stores it (the developer panel).
    void GrantAllAnimals();
    // On Finished, mounts that were only granted by advertisements are taken back, without an event.
    void OnGameStateChanged(GameState newState) override;

private:
    bool Owns(const RidingAnimalAspectConfig* animal) const;
    RidingAnimalAspectConfig* FindByName(const std::string& name) const;

    std::vector<RidingAnimalAspectConfig*> allAnimals;
    std::vector<RidingAnimalAspectConfig*> adsAnimalsConfigs;
    std::vector<RidingAnimalAspectConfig*> activeAnimals;
    RidingAnimalAspectConfig* activeAnimal = nullptr;
};
