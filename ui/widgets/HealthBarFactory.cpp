/*
 * Picks a bar template for a unit, places a pooled widget over the unit's transform and binds the
 * bar to its health. The constructor turns the configured list into a lookup by kind plus a
 * fallback, which GetPrefab consults on each spawn. SpawnHealthPanel returns null when the layer,
 * the unit, the template or the bar component is lacking.
 */
#include "ui/widgets/HealthBarFactory.h"

#include "frame/pool/ObjectsPool.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/widgets/IHealthBarSource.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "ui/widgets/UnitHealthBar.h"

HealthBarFactory::HealthBarFactory(const std::vector<HealthBarMapElement>& healthBars)
    : infosPanel(InGameContext::Find<UiObjectInfosPanel>()) {
    // When a kind is listed twice, the later entry replaces the earlier one.
    for (const HealthBarMapElement& entry : healthBars)
        prefabs[entry.HealthBarType] = entry.Prefab;
    if (!healthBars.empty()) fallback = healthBars.front().Prefab;
}

UiObjectInfosPanel* HealthBarFactory::InfosPanel() {
    // The layer may wake after the interface's root.
    if (!infosPanel) infosPanel = InGameContext::Find<UiObjectInfosPanel>();
    return infosPanel.Get();
}

platform::Template* HealthBarFactory::GetPrefab(const HealthBarOptions& options) const {
    if (options.CustomPrefab) return options.CustomPrefab;
    // A kind configured with an empty template counts as not configured and drops to the fallback.
    if (auto it = prefabs.find(options.HealthBarType); it != prefabs.end() && it->second) return it->second;
    return fallback;
}

UnitHealthBar* HealthBarFactory::SpawnHealthPanel(IHealthBarSource* unitHealth) {
    UiObjectInfosPanel* panel = InfosPanel();
    if (!panel || !unitHealth) return nullptr;
    const HealthBarOptions options = unitHealth->HealthBarOptions();
    platform::Template* prefab = GetPrefab(options);
    if (!prefab) {
        platform::Log::Error("HealthBarFactory: no health bar template configured");
        return nullptr;
    }
    // The offsets add up: a unit offset of 0.5 in y puts the bar 3.3 above the origin.
    platform::GameObject* widget = panel->AddPooledElement(prefab, unitHealth->GetTransform(), true,
                                                           BaseWorldOffset + options.AditionalWorldOffset);
    UnitHealthBar* bar = widget ? widget->GetComponent<UnitHealthBar>() : nullptr;
    if (!bar) {
        if (widget) {
            platform::Log::Error("HealthBarFactory: the template {0} has no UnitHealthBar", prefab->Name());
            // The widget is already on the layer here, so it is removed again rather than left
            // over the unit without a bar.
            panel->RemoveElement(widget);
        }
        return nullptr;
    }
    bar->Initialize(unitHealth);
    return bar;
}
