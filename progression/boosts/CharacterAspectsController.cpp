/*
 * Owns the character's active boosts, one per type, and carries them from start to expiry and
 * through saves. Start restores the stored boosts and then takes the current animal from its own
 * controller; Update hands the frame time to Tick, which expires timed boosts. Events tell
 * listeners about additions and removals, except at the level's end, when infinite boosts leave
 * silently.
 */
#include "progression/boosts/CharacterAspectsController.h"

#include "frame/Game.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "progression/RidingAnimalsController.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"

#include <fmt/format.h>

#include <algorithm>

BLOCKYARD_REGISTER(CharacterAspectsController);

namespace {
// Taken from the name table, so a new kind needs an entry there or Restore may cut its record off.
constexpr size_t KIND_COUNT = platform::EnumNames<AspectType>::values.size();
}

// Save and Restore share these key builders; changing the text would leave stored boosts unread.
std::string CharacterAspectsController::GetAspectIndexKey(int id) {
    return fmt::format("sctndsxDd_{0}", id);
}

std::string CharacterAspectsController::GetAspectDurationKey(int id) {
    return fmt::format("scddndnds_{0}", id);
}

BaseAspect* CharacterAspectsController::GetAspectOfType(AspectType type) const {
    auto it = activeAspects.find(type);
    return it == activeAspects.end() ? nullptr : it->second.get();
}

void CharacterAspectsController::AddAspect(AspectType newType, bool save, bool forceInfinite) {
    AspectConfig* config = characterAspects ? characterAspects->Find(newType) : nullptr;
    if (!config) {
        platform::Log::Error("Can't find config for {0}", AspectTypeName(newType));
        return;
    }
    AddAspect(config, save, forceInfinite);
}

void CharacterAspectsController::AddAspect(AspectConfig* aspectConfig, bool save, bool forceInfinite) {
    if (!aspectConfig) return;
    AspectType type = aspectConfig->AspectType();
    if (BaseAspect* active = GetAspectOfType(type)) {
        // Restarts the time without a second Activate or an added event. It also resets IsInfinite
        // from the config, so a forced infinite has to be set afterwards.
        active->Refresh(aspectConfig);
        if (forceInfinite) active->SetInfinite();
    } else {
        std::unique_ptr<BaseAspect> aspect = aspectConfig->GenerateAspect(aspectConfig, gameObject());
        if (!aspect) {
            platform::Log::Error("Can't generate aspect by type {0}", AspectTypeName(type));
            return;
        }
        BaseAspect* added = aspect.get();
        activeAspects[type] = std::move(aspect);
        if (ActivateAspects()) added->Activate();
        // Set before the event, because the HUD icon decides on IsInfinite whether to show its
        // time.
        if (forceInfinite) added->SetInfinite();
        OnAspectAdded.Raise(added);
    }
    if (save) Save();
}

void CharacterAspectsController::Save() {
    // The count bounds what Restore reads: after going from 3 boosts to 1, the old records 1 and 2
    // remain stored but are ignored.
    platform::Prefs::SetInt(aspectsCountKey, static_cast<int>(activeAspects.size()));
    int i = 0;
    for (const auto& [type, aspect] : activeAspects) {
        platform::Prefs::SetInt(GetAspectIndexKey(i), static_cast<int>(type));
        platform::Prefs::SetFloat(GetAspectDurationKey(i), aspect->CurrentDuration);
        ++i;
    }
    platform::Prefs::Save();
    // Any save restarts the wait for the next automatic one.
    nextSaveTime = autoSaveDelay;
}

void CharacterAspectsController::Start() {
    keysToRemove.reserve(KIND_COUNT);
    if (auto* level = InGameContext::Find<InGameControllerBase>())
        gameStateSubscription = level->OnChangeInGameState.Subscribe([this](GameState s) { OnChangeInGameState(s); });
    nextSaveTime = autoSaveDelay;
    // Raises OnAspectAdded for the restored boosts, so listeners must have subscribed by now.
    Restore();
    if (::RidingAnimalsController* animals = Game::RidingAnimalsController()) {
        animalSubscription = animals->OnActiveAnimalChanged.Subscribe(
            [this](RidingAnimalAspectConfig* animal) { OnActiveAnimalChanged(animal); });
        // An animal that is already active would not be reported by the subscription to changes.
        if (RidingAnimalAspectConfig* mounted = animals->ActiveAnimal()) AddAspect(mounted, false, false);
    }
}

void CharacterAspectsController::Restore() {
    int stored = platform::Prefs::GetInt(aspectsCountKey, 0);
    // One record per kind of boost at most.
    int count = std::clamp(stored, 0, static_cast<int>(KIND_COUNT));
    if (count != stored)
        platform::Log::Error("The stored count of boosts {0} is outside 0 to {1}; {2} are read", stored, KIND_COUNT,
                             count);
    for (int i = 0; i < count; ++i) {
        auto type = static_cast<AspectType>(platform::Prefs::GetInt(GetAspectIndexKey(i), 0));
        float seconds = platform::Prefs::GetFloat(GetAspectDurationKey(i), 0);
        // The riding boost comes from the animals controller instead. The negated comparison also
        // rejects NaN.
        if (type == AspectType::RidingAnimal || !(seconds > 0)) continue;
        // Nothing is saved here, since Save() would rewrite records that are still to be read.
        AddAspect(type, false, false);
        // Replaces the full time that AddAspect set: 20 stored seconds of a 60-second boost leave
        // MaxDuration at 60, so Percent() gives a third.
        if (BaseAspect* restored = GetAspectOfType(type)) restored->ChangeCurrentDuration(seconds);
    }
}

void CharacterAspectsController::Update() {
    Tick(platform::Time::deltaTime());
}

void CharacterAspectsController::Tick(float deltaTime) {
    if (activeAspects.empty()) return;
    for (auto& [type, aspect] : activeAspects) {
        if (aspect->IsInfinite) continue;
        aspect->SubstractTime(deltaTime);
        if (aspect->CurrentDuration <= 0) {
            aspect->Deactivate();
            // Erasing inside the loop would invalidate its iterator, so the types are collected
            // first.
            keysToRemove.push_back(type);
        }
    }
    if (!keysToRemove.empty()) {
        for (AspectType type : keysToRemove)
            RemoveAndAnnounce(type);
        keysToRemove.clear();
        // Saved at once so that an expired boost is not restored from an older record.
        Save();
        return;
    }
    nextSaveTime -= deltaTime;
    if (nextSaveTime <= 0) Save();
}

void CharacterAspectsController::RemoveAndAnnounce(AspectType type) {
    auto it = activeAspects.find(type);
    if (it == activeAspects.end()) return;
    // Keeps the boost alive while listeners read it, although GetAspectOfType no longer finds it.
    std::unique_ptr<BaseAspect> removed = std::move(it->second);
    activeAspects.erase(it);
    OnAspectRemoved.Raise(removed.get());
}

void CharacterAspectsController::OnActiveAnimalChanged(RidingAnimalAspectConfig* animal) {
    if (animal) {
        AddAspect(animal, true, false);
        return;
    }
    BaseAspect* riding = GetAspectOfType(AspectType::RidingAnimal);
    if (!riding) return;
    riding->Deactivate();
    RemoveAndAnnounce(AspectType::RidingAnimal);
    Save();
}

// Infinite boosts last until the level finishes. They are dropped without Deactivate or a removed
// event, and timed ones stay with their remaining seconds. The save keeps the dropped ones from
// being restored.
void CharacterAspectsController::OnChangeInGameState(GameState state) {
    if (state != GameState::Finished) return;
    keysToRemove.clear();
    for (const auto& [type, aspect] : activeAspects)
        if (aspect->IsInfinite) keysToRemove.push_back(type);
    for (AspectType type : keysToRemove)
        activeAspects.erase(type);
    keysToRemove.clear();
    Save();
}

void CharacterAspectsController::Awake() {
    InGameContext::Enter<CharacterAspectsController>(this);
}

void CharacterAspectsController::OnDestroy() {
    InGameContext::Leave<CharacterAspectsController>(this);
    // Both callbacks capture this object, so they are released with it.
    animalSubscription.Reset();
    gameStateSubscription.Reset();
}
