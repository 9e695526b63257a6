#pragma once
#include "frame/states/GameState.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "progression/boosts/AspectType.h"
#include "progression/boosts/BaseAspect.h"
#include "progression/boosts/CharacterAspectsConfig.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class RidingAnimalAspectConfig;

// The active boosts of the player character, at most one per type: made from the catalogue, counted down on
// scaled time, announced, saved to the preferences store and restored when the next level starts. Infinite
// boosts are dropped when the level ends.
class CharacterAspectsController : public platform::Component {
public:
    void Awake() override;
    static constexpr const char* aspectsCountKey = "spcntscnt";

    float autoSaveDelay = 10;
    CharacterAspectsConfig* characterAspects = nullptr;

    template <class V>
    void Fields(V& v) {
        v("autoSaveDelay", autoSaveDelay);
        v("characterAspects", characterAspects);
    }

    platform::Event<BaseAspect*> OnAspectAdded;
    platform::Event<BaseAspect*> OnAspectRemoved;

    static std::string GetAspectIndexKey(int id);
    static std::string GetAspectDurationKey(int id);

    // True: boosts are activated when added.
    virtual bool ActivateAspects() const { return true; }
    // Logs "Can't find config for {0}" when the catalogue has no entry of the type.
    void AddAspect(AspectType newType, bool save, bool forceInfinite);
    // Adds the boost of the config's type, or restarts the active one from config.
    void AddAspect(AspectConfig* aspectConfig, bool save, bool forceInfinite);
    bool HasAspectOfType(AspectType type) const { return activeAspects.count(type) > 0; }
    BaseAspect* GetAspectOfType(AspectType type) const;
    const std::map<AspectType, std::unique_ptr<BaseAspect>>& ActiveAspects() const { return activeAspects; }
    void Save();
    float NextSaveTime() const { return nextSaveTime; }

    virtual void OnChangeInGameState(GameState state);
    void OnActiveAnimalChanged(RidingAnimalAspectConfig* animal);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The per-frame countdown.
    virtual void Tick(float deltaTime);

private:
    void Restore();
    // Takes the boost out of the set, then announces it.
    void RemoveAndAnnounce(AspectType type);

    std::map<AspectType, std::unique_ptr<BaseAspect>> activeAspects;
    std::vector<AspectType> keysToRemove;
    float nextSaveTime = 0;
    platform::Subscription gameStateSubscription;
    platform::Subscription animalSubscription;
};
