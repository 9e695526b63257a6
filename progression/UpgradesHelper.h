#pragma once
#include "platform/core/Event.h"
#include "progression/UpgradeType.h"

#include <functional>
#include <vector>

class CharacterUpgradesController;
namespace platform {
class Object;
}

// Follows one character upgrade for a scene object: keeps its current value and runs the owner's action after
// every change.
class UpgradesHelper {
public:
    ::UpgradeType UpgradeType = ::UpgradeType::Speed;
    std::vector<std::function<void()>> OnUpgraded;
    float UpgradedValue = 0;

    UpgradesHelper() = default;
    UpgradesHelper(const UpgradesHelper&) = delete;
    UpgradesHelper& operator=(const UpgradesHelper&) = delete;

    // Takes the type's value at once and runs the action; later increases of that type do it again.
    void Initialize(::UpgradeType type, std::function<void()> onUpgraded, platform::Object* owner = nullptr);
    void OnUpgradeIncreased(::UpgradeType type);
    // Stops following; owners call it when they are destroyed.
    void InvokeDestroy();

private:
    void Refresh();
    platform::Subscription subscription_;
};
