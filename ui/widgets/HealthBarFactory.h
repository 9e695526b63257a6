#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resources.h"
#include "ui/widgets/HealthBarMapElement.h"
#include "ui/widgets/HealthBarOptions.h"

#include <map>
#include <vector>

class IHealthBarSource;
class UiObjectInfosPanel;
class UnitHealthBar;

// Makes the bars over units on the scene's world-anchored layer, from the templates of the interface's
// configuration; bars come from the objects' pool and go back to it when their unit is gone.
class HealthBarFactory {
public:
    // Every bar sits this far above its unit's origin, plus the unit's own offset.
    static constexpr platform::Vector3 BaseWorldOffset{0, 2.8f, 0};

    explicit HealthBarFactory(const std::vector<HealthBarMapElement>& healthBars);

    // None without a world-anchored layer or a template.
    UnitHealthBar* SpawnHealthPanel(IHealthBarSource* unitHealth);
    // The unit's own template, else its kind's, else the first configured one.
    platform::Template* GetPrefab(const HealthBarOptions& options) const;

private:
    UiObjectInfosPanel* InfosPanel();

    platform::Ref<UiObjectInfosPanel> infosPanel;
    std::map<HealthBarType, platform::Template*> prefabs;
    platform::Template* fallback = nullptr;
};
