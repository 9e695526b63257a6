/*
 * Turns a filled things pattern into a finished building by switching objects on and off. SetUp
 * either activates at once, for a default or already filled construction, or starts Build, which
 * polls the pattern until it is full. Activate marks the construction built and raises OnBuilt,
 * while lock and hidden state drive the visuals up to that point.
 */
#include "economy/constructions/BuildableConstruction.h"

#include "economy/constructions/ThingsPattern.h"
#include "frame/Game.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "ui/sound/SoundEventReceiver.h"
#include "ui/widgets/UiThingsPatternInfo.h"

BLOCKYARD_REGISTER(BuildableConstruction);

namespace {

IBuildableConstruction::ThingCounts ToCounts(const ThingTable<int>& table) {
    IBuildableConstruction::ThingCounts counts;
    for (const auto& [kind, count] : table)
        counts[kind] = count;
    return counts;
}

}  // namespace

void BuildableConstruction::Awake() {
    uiThingsPatternInfo = GetComponent<UiThingsPatternInfo>();
    if (thingsPattern)
        placedSubscription =
            thingsPattern->OnThingPlaced.Subscribe([this](ThingConfig* kind) { onThingPlaced.Raise(kind); });
}

void BuildableConstruction::Start() {
    StartRoutine(SetUp());
}

platform::Routine BuildableConstruction::SetUp() {
    // Every object of the scene has started by then, so the pattern has loaded its record.
    co_await platform::EndOfFrame{};
    if (builtByDefault || (thingsPattern && thingsPattern->FillRate() >= 1)) {
        Activate(false);
    } else {
        StartRoutine(Build());
        // Mutes the sound for constructions finished within two seconds of set-up: set up at 10,
        // filled at 11, activated at 11.5, which is not past 12.
        delayToSound = platform::Time::time() + 2;
    }
    lockSubscription = isLocked.OnChange.Subscribe([this](bool locked) { OnLockChanged(locked); });
    // The subscription above reports later changes only, so a lock set before this moment is
    // handed to the pattern here.
    if (thingsPattern) thingsPattern->IsLocked().SetValue(isLocked.Value(), this);
    UpdateLockHideVisual();
    UpdatePatternVisibility();
}

platform::Routine BuildableConstruction::Build() {
    co_await platform::NextFrame{};
    while (!thingsPattern || !(thingsPattern->FillRate() >= 1))
        co_await platform::NextFrame{};
    // During this half second IsCompleted is already true while isBuilt is still false.
    co_await platform::Seconds{0.5f};
    Activate(platform::Time::time() > delayToSound);
}

bool BuildableConstruction::IsCompleted() const {
    return builtByDefault || (thingsPattern && thingsPattern->FillRate() >= 1);
}

IBuildableConstruction::ThingCounts BuildableConstruction::RemainsToBringThingCount() const {
    return thingsPattern ? ToCounts(thingsPattern->RemainsToBringThingCount()) : ThingCounts{};
}

IBuildableConstruction::ThingCounts BuildableConstruction::TotalThingCount() const {
    return thingsPattern ? ToCounts(thingsPattern->TotalThingCount()) : ThingCounts{};
}

void BuildableConstruction::SetIsHideaded(bool value) {
    isHideaded = value;
    UpdateLockHideVisual();
}

void BuildableConstruction::Activate(bool playSound) {
    // Set before OnBuilt is raised, so handlers see a built construction. A handler may also call
    // SetIsHideaded on it, and UpdateLockHideVisual then leaves the objects switched below as they
    // are.
    isBuilt = true;
    if (thingsPattern) thingsPattern->gameObject()->SetActive(false);
    for (auto& object : forActivation)
        if (object) object->SetActive(true);
    for (auto& object : forDeactivation)
        if (object) object->SetActive(false);
    onBuilt.Raise();
    if (playSound && buildedConfig)
        if (SoundEventReceiver* receiver = Game::GlobalSoundEventReceiver()) receiver->Play(buildedConfig);
    UpdatePatternVisibility();
}

void BuildableConstruction::OnLockChanged(bool locked) {
    if (thingsPattern) thingsPattern->IsLocked().SetValue(locked, this);
    UpdateLockHideVisual();
    UpdatePatternVisibility();
}

void BuildableConstruction::UpdateLockHideVisual() {
    // Once built, the object lists of Activate decide what is shown; going on could bring back a
    // hidable object that forDeactivation has switched off.
    if (isBuilt) return;
    for (auto& object : hidableObjects)
        if (object) object->SetActive(!isHideaded);
    if (lockSprite) lockSprite->SetActive(isLocked.Value() && !isHideaded && !isBuilt);
}

void BuildableConstruction::UpdatePatternVisibility() {
    // The pattern's info shows only while there is something to bring: unlocked, not built by
    // default and not yet built.
    if (uiThingsPatternInfo) uiThingsPatternInfo->SetEnabled(!isLocked.Value() && !builtByDefault && !isBuilt);
}
