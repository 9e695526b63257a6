/*
 * Holds a pile of things as a vector whose order is the stacking order, and answers whether a kind
 * fits, whether it can be reached and what comes off. An addition passes CanAddThing, flies to the
 * slot from GetOffset and raises OnThingAdded, then OnChange; taking a thing goes through
 * FindReachable and RemoveThing, which closes the gap before raising its events. Awake sets the
 * capacity from the default count and the upgrades, and this has to happen before Start loads the
 * saved record, because loading drops what does not fit.
 */
#include "economy/backpack/BackPackController.h"

#include "economy/backpack/EditorBackpackFiller.h"
#include "economy/things/ThingConfig.h"
#include "economy/things/ThingPositionHelper.h"
#include "economy/things/ThingsOptions.h"
#include "economy/things/ThingsPositionManager.h"
#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/helpers/ActionExtensions.h"
#include "frame/save/GameSaveData.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "player/units/CharacterSoundsController.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"

#include <algorithm>

BLOCKYARD_REGISTER(BackPackController);

void BackPackController::Awake() {
    SavableObjectBase::Awake();
    // The plain default stands for containers that follow no upgrade; a player's backpack replaces
    // it a few lines below.
    maxThingsCount = defaultThingsCount;
    followsBackpack = thingContainerType == ::ThingContainerType::UserUnit;
    if (CharacterUpgradesController* upgrades = Game::CharacterUpgradesController())
        upgradesSubscription = upgrades->OnUpgradeIncreased.Subscribe([this](UpgradeType t) { OnUpgradeIncreased(t); });
    if (followsBackpack) RecalculatePlayerCapacity();
    positionManager = InGameContext::Find<ThingsPositionManager>();
    playerMovement = GetComponent<PlayerMovement>();
    // The developer filler goes with the player's backpack while the debug panel is on.
    const ::GameConfig* config = Game::GameConfig();
    if (config && config->UseDebugPanel && GetComponent<UserUnit>() && !GetComponent<EditorBackpackFiller>())
        gameObject()->AddComponent<EditorBackpackFiller>();
}

void BackPackController::Start() {
    // Loading waits for Start because it tests each thing against the capacity that Awake
    // computes.
    if (savable) Load();
}

// Without a PlayerMovement on the object this is false, so such a carrier counts as standing still
// and can pick and place.
bool BackPackController::IsMove() const {
    const PlayerMovement* movement = playerMovement.Get();
    return movement && movement->HasInput();
}

void BackPackController::OnDestroy() {
    // The handler captures this, so it must not be called once the component is gone.
    upgradesSubscription.Reset();
}

float BackPackController::UpgradeValue(UpgradeType type) const {
    CharacterUpgradesController* upgrades = Game::CharacterUpgradesController();
    // Without an upgrades controller the bonus is 0 and the capacity falls back to the default
    // count.
    return upgrades ? upgrades->GetUpgradeCharacteristicsValue(type) : 0;
}

void BackPackController::OnUpgradeIncreased(UpgradeType type) {
    if (type == UpgradeType::Backpack && followsBackpack) RecalculatePlayerCapacity();
    if (type == UpgradeType::FarmerBackpack && followsFarmerBackpack) RecalculateFarmerCapacity();
}

// The multiplier applies to the default and the upgrade together, and the upgrade value is cut to
// a whole number first: a default of 27, an upgrade of 6.8 and a multiplier of 2 give 2 * (27 + 6)
// = 66.
void BackPackController::RecalculatePlayerCapacity() {
    maxThingsCount =
        lastBackPackMultiplier * (defaultThingsCount + static_cast<int>(UpgradeValue(UpgradeType::Backpack)));
    OnSizeChanged.Raise();
}

void BackPackController::RecalculateFarmerCapacity() {
    maxThingsCount = defaultThingsCount + static_cast<int>(UpgradeValue(UpgradeType::FarmerBackpack));
}

void BackPackController::IncreaseMaxBackpack(int multiplier) {
    // The multiplier replaces the previous one and does not stack, so passing 1 restores the
    // normal capacity. Things already carried stay even if the new capacity is below their count,
    // which can make FreeSlotsCount negative.
    lastBackPackMultiplier = multiplier;
    RecalculatePlayerCapacity();
}

void BackPackController::IncreaseMaxFarmerBackpack(UpgradeType) {
    // From here on the capacity also follows later FarmerBackpack upgrades through
    // OnUpgradeIncreased. The multiplier of IncreaseMaxBackpack plays no part in it.
    followsFarmerBackpack = true;
    RecalculateFarmerCapacity();
}

void BackPackController::SetIsUnpacking(bool value) {
    // Setting the same value again raises nothing, so listeners hear real changes only.
    if (value == isUnpacking) return;
    isUnpacking = value;
    OnChangeUnpacking.Raise(value);
}

bool BackPackController::ForbiddenByEstimatedThings(const ThingConfig* config) const {
    // A non-empty list works as a whitelist; an empty one forbids nothing.
    return !estimatedThings->empty() &&
           std::find(estimatedThings->begin(), estimatedThings->end(), config) == estimatedThings->end();
}

bool BackPackController::CanAddThing(const ThingConfig* config) const {
    if (ForbiddenByEstimatedThings(config)) return false;
    if (Count() >= maxThingsCount) return false;
    // A single-family pile takes its family from the bottom thing, so an empty pile accepts
    // whatever passed the two checks above.
    if (myThings.empty() || keepsDifferentTypes) return true;
    return myThings.front()->IsEqualThing(config);
}

bool BackPackController::CanAddThing(const ThingPtr& thing) const {
    return thing && CanAddThing(thing->Config());
}

platform::Vector3 BackPackController::GetOffset(int index) const {
    return ThingPositionHelper::OneDirectionPill(index, stockOffset, pickedRowWidth, pickedRowHeight);
}

void BackPackController::AddThing(const ThingPtr& thing, bool playSound) {
    if (!CanAddThing(thing)) {
        platform::Log::Error("SaveThing: wrong thing!");
        return;
    }
    // Count() is the index of the new slot only while the thing is not yet in the pile: with 4
    // things carried the fifth goes to index 4. Computing this after push_back would leave a hole.
    platform::Vector3 target = GetOffset(Count());
    if (positionManager)
        positionManager->MoveToNewOwner(thing, root.Get(), target, platform::Vectors::zero,
                                        platform::Vector3(stockScale));
    // The thing joins the pile before the events, so handlers already find it in Count() and
    // MyThings().
    myThings.push_back(thing);
    OnThingAdded.Raise(thing.get());
    OnChange.Raise();
    if (playSound && soundController) soundController->PlayPickItem();
}

// For a pile A, B, A, C from the bottom, a search for A gives index 2 with keepsDifferentTypes, as
// the scan runs from the top down. Without it only the top thing, C, is tested and the result is
// -1.
int BackPackController::FindReachable(const std::function<bool(const ThingConfig*)>& matches) const {
    if (myThings.empty()) return -1;
    int top = Count() - 1;
    if (!keepsDifferentTypes) return matches(myThings[top]->Config()) ? top : -1;
    for (int i = top; i >= 0; --i)
        if (matches(myThings[i]->Config())) return i;
    return -1;
}

bool BackPackController::ContainsThing(const ThingConfig* config) const {
    return FindReachable([config](const ThingConfig* c) { return !config || c == config; }) >= 0;
}

bool BackPackController::ContainsAnyThing(const ConfigSet* configs) const {
    return GetAnyThingConfig(configs) != nullptr;
}

bool BackPackController::ContainsAnyThing(const ConfigSet& configs) const {
    return ContainsAnyThing(&configs);
}

// Counts through the whole pile, reachable or not, so the result can be above zero while
// ContainsThing gives false for the same kind. Null counts everything.
int BackPackController::CountOfThings(const ThingConfig* config) const {
    if (!config) return Count();
    return static_cast<int>(
        std::count_if(myThings.begin(), myThings.end(), [config](const ThingPtr& t) { return t->Config() == config; }));
}

ThingPtr BackPackController::GetThing(const ThingConfig* config) {
    return RemoveThing(FindReachable([config](const ThingConfig* c) { return !config || c == config; }));
}

// Uses the same search as GetAnyThing, so it tells which kind that call would take next while
// leaving the pile as it is.
const ThingConfig* BackPackController::GetAnyThingConfig(const ConfigSet* configs) const {
    int index = FindReachable([configs](const ThingConfig* c) { return !configs || configs->count(c) != 0; });
    return index >= 0 ? myThings[index]->Config() : nullptr;
}

ThingPtr BackPackController::GetAnyThing(const ConfigSet* configs) {
    return RemoveThing(FindReachable([configs](const ThingConfig* c) { return !configs || configs->count(c) != 0; }));
}

ThingPtr BackPackController::GetAnyThing(const ConfigSet& configs) {
    return GetAnyThing(&configs);
}

ThingPtr BackPackController::RemoveThing(int index) {
    // FindReachable gives -1 when nothing matches, and callers of the Get methods then receive
    // null with no event raised.
    if (index < 0) return nullptr;
    // This has to be a copy: a reference into the vector would point at another element, or past
    // the end, after the erase.
    ThingPtr thing = myThings[index];
    thing->SetParent(nullptr);
    myThings.erase(myThings.begin() + index);
    // The things above the gap have moved down one index; taking index 2 out of five sends the
    // former 3 and 4 to slots 2 and 3.
    ReposeAll();
    OnThingRemoved.Raise(thing.get());
    ActionExtensions::SafeInvoke(OnChange);
    return thing;
}

void BackPackController::ReposeAll() {
    for (int i = 0; i < Count(); ++i) {
        const ThingPtr& thing = myThings[i];
        // A thing the position manager still handles gets a new target through it; the others are
        // put straight into their slots.
        if (positionManager && positionManager->Contains(thing.get()))
            positionManager->MoveToNewOwner(thing, root.Get(), GetOffset(i), platform::Vectors::zero,
                                            platform::Vector3(stockScale));
        else
            thing->SetLocalPosition(GetOffset(i));
    }
}

void BackPackController::SetRootScale(const platform::Vector3& scale, float duration) {
    if (!root) return;
    // Stops the tween already running on the root, so that two of them do not drive its scale at
    // once.
    platform::Tweens::Kill(root.Get(), false);
    platform::Tweens::ScaleTo(root.Get(), scale, duration);
}

void BackPackController::DestroyAll() {
    std::vector<ThingPtr> things;
    // The pile is emptied before any handler runs, so handlers see it without these things, and
    // whatever they add goes into myThings without disturbing the loop over the local list.
    things.swap(myThings);
    for (const ThingPtr& thing : things) {
        // Raised before Destroy so that handlers still get a thing they can inspect.
        OnThingRemoved.Raise(thing.get());
        thing->Destroy(0);
    }
    ReposeAll();
    ActionExtensions::SafeInvoke(OnChange);
}

// Lets go of the things without destroying them and without raising events, unlike DestroyAll.
void BackPackController::ClearOnFinish() {
    myThings.clear();
}

void BackPackController::ClearThingsInEditor() {
    for (const ThingPtr& thing : myThings)
        thing->Destroy(0);
    myThings.clear();
}

void BackPackController::SetEstimatedThings(std::shared_ptr<std::vector<const ThingConfig*>> things) {
    // Null becomes an empty list, since estimatedThings is dereferenced without a check elsewhere.
    // The list is shared, so later edits by its owner change what this backpack accepts.
    estimatedThings = things ? std::move(things) : std::make_shared<std::vector<const ThingConfig*>>();
}

// Things made at the root; the backpack flies them to their slots, and destroys those it refuses.
void BackPackController::CreateAndAdd(ThingConfig* config, int count) {
    platform::Transform* at = root ? root.Get() : transform();
    for (int i = 0; i < count; ++i) {
        ThingPtr thing = config->CrateOne(at->position(), at->rotation(), platform::Vectors::one);
        if (!thing) continue;
        // AddThing would only log a refusal and leave the thing with its caller, so it is tested
        // here, where it can be destroyed.
        if (!CanAddThing(thing)) {
            platform::Log::Error("SaveThing: wrong thing!");
            thing->Destroy(0);
            continue;
        }
        AddThing(thing, false);
    }
}

void BackPackController::AddDebugThing(ThingConfig* debugThing, int count) {
    if (!debugThing || count <= 0) return;
    // Limits the request to the free room: 10 asked with 20 of 27 slots taken makes 7. The inner
    // max covers a pile larger than its capacity.
    CreateAndAdd(debugThing, std::min(count, std::max(FreeSlotsCount(), 0)));
}

std::string BackPackController::GetSaveName() const {
    // Saving and loading both find the record by this name, so renaming the object loses sight of
    // its old record, and two backpacks on objects of one name would ask for the same one.
    return gameObject()->Name() + "Bpck";
}

int BackPackController::GetMask() {
    return GameSaveData::SectionMask(2);
}

// Groups the pile by kind in order of first appearance from the bottom: A, A, B, A is stored as A
// 3, B 1 and comes back as A, A, A, B. The separate order list is needed because the map sorts its
// keys by pointer, which differs between runs.
std::shared_ptr<BackPackSaveData> BackPackController::GetSaveData() {
    saveHelpDictionary.clear();
    std::vector<const ThingConfig*> order;
    for (const ThingPtr& thing : myThings)
        if (saveHelpDictionary[thing->Config()]++ == 0) order.push_back(thing->Config());
    auto record = std::make_shared<BackPackSaveData>();
    record->SavedThings.emplace();
    for (const ThingConfig* config : order)
        record->SavedThings->push_back({config->Name(), static_cast<uint16_t>(saveHelpDictionary[config])});
    return record;
}

void BackPackController::MarkMeOnSaveData() {
    if (savable) SavableObjectBase::MarkMeOnSaveData();
}

void BackPackController::Load() {
    if (!savable) return;
    if (const GameSaveData* data = GetSpecificSaveData()) LoadFrom(*data);
}

void BackPackController::UpdateSavableData() {
    if (GameSaveData* data = GetSpecificSaveData()) UpdateSavableData(*data);
}

void BackPackController::UpdateSavableData(GameSaveData& saveData) {
    if (!savable || !saveData.BackPacks) return;
    saveData.AddBackPack(GetSaveName(), GetSaveData());
}

// Adds to what the backpack already holds and does not clear it first. OnChange is raised at the
// end once a record was found, even if nothing could be restored from it.
void BackPackController::LoadFrom(const GameSaveData& saveData) {
    if (!saveData.BackPacks) return;
    std::shared_ptr<BackPackSaveData> record = saveData.BackPacks->Find(GetSaveName());
    if (!record) return;
    ::GameConfig* gameConfig = Game::GameConfig();
    const ::ThingsOptions* catalogue = gameConfig ? gameConfig->ThingsOptions : nullptr;
    if (record->SavedThings && catalogue) {
        // Only what the backpack can take is made, so a tampered record costs nothing beyond the free slots.
        long refused = 0;
        platform::Transform* at = root ? root.Get() : transform();
        for (const ThingsInfo& info : *record->SavedThings) {
            ThingConfig* config = catalogue->FindByName(info.ThingName);
            // Names the catalogue does not know are skipped and do not enter the refused count.
            if (!config || info.Count == 0) continue;
            int made = 0;
            // The test is repeated for each thing because every addition uses up a slot: a record
            // of 30 with 27 free slots makes 27 and counts 3 as refused.
            while (made < info.Count && CanAddThing(config)) {
                ThingPtr thing = config->CrateOne(at->position(), at->rotation(), platform::Vectors::one);
                if (!thing) break;
                AddThing(thing, false);
                ++made;
            }
            refused += info.Count - made;
        }
        if (refused > 0)
            platform::Log::Error(
                "SaveThing: wrong thing! The backpack record {0} holds {1} things this backpack "
                "cannot take; they are dropped",
                GetSaveName(), refused);
    }
    OnChange.Raise();
}

// Wraps the handler to drop the Thing argument, which users of the container interface do not
// receive.
platform::Subscription BackPackController::SubscribeThingAdded(std::function<void()> handler) {
    return OnThingAdded.Subscribe([handler = std::move(handler)](Thing*) { handler(); });
}

platform::Subscription BackPackController::SubscribeThingRemoved(std::function<void()> handler) {
    return OnThingRemoved.Subscribe([handler = std::move(handler)](Thing*) { handler(); });
}

platform::Subscription BackPackController::SubscribeSizeChanged(std::function<void()> handler) {
    return OnSizeChanged.Subscribe(std::move(handler));
}
