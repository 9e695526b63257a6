#include "progression/UpgradesHelper.h"

#include "frame/Game.h"
#include "progression/CharacterUpgradesController.h"

void UpgradesHelper::Initialize(::UpgradeType type, std::function<void()> onUpgraded, platform::Object*) {
    UpgradeType = type;
    if (onUpgraded) OnUpgraded.push_back(std::move(onUpgraded));
    if (CharacterUpgradesController* service = Game::CharacterUpgradesController())
        subscription_ = service->OnUpgradeIncreased.Subscribe([this](::UpgradeType t) { OnUpgradeIncreased(t); });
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
    CharacterUpgradesController* followed = Game::CharacterUpgradesController();
    UpgradedValue = followed ? followed->GetUpgradeCharacteristicsValue(UpgradeType) : 0;
    for (auto& action : OnUpgraded)
        if (action) action();
}
