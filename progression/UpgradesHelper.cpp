/*
 * Keeps a copy of one upgrade's value and runs callbacks when that upgrade increases. Initialize
 * subscribes and refreshes at once, and InvokeDestroy ends the subscription.
 */
#include "progression/UpgradesHelper.h"

#include "frame/Game.h"
#include "progression/CharacterUpgradesController.h"

namespace {
CharacterUpgradesController* service = nullptr;  // replaces Game's (tests)
}

// Call before Initialize: the subscription stays with the service found there, while Refresh asks
// for it anew.
void UpgradesHelper::SetService(CharacterUpgradesController* s) {
    service = s;
}

CharacterUpgradesController* UpgradesHelper::Service() {
    return service ? service : Game::CharacterUpgradesController();
}

void UpgradesHelper::Initialize(::UpgradeType type, std::function<void()> onUpgraded, platform::Object*) {
    UpgradeType = type;
    // Callbacks add up over repeated calls.
    if (onUpgraded) OnUpgraded.push_back(std::move(onUpgraded));
    if (CharacterUpgradesController* followed = Service())
        subscription_ = followed->OnUpgradeIncreased.Subscribe([this](::UpgradeType t) { OnUpgradeIncreased(t); });
    Refresh();
}

void UpgradesHelper::OnUpgradeIncreased(::UpgradeType type) {
    if (type != UpgradeType) return;
    Refresh();
}

void UpgradesHelper::InvokeDestroy() {
    subscription_.Reset();
}

void UpgradesHelper::Refresh() {
    CharacterUpgradesController* followed = Service();
    // Set before the callbacks so they read the new value; 0 without a service.
    UpgradedValue = followed ? followed->GetUpgradeCharacteristicsValue(UpgradeType) : 0;
    for (auto& action : OnUpgraded)
        if (action) action();
}
