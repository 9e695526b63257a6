#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "progression/UpgradeType.h"
#include "progression/boosts/ToolVisualType.h"

#include <string>
#include <vector>

class CharacterAspectsController;
class ToolVisual;

// The tools' look for upgrade levels below MaxLevelToShow.
struct ToolsLevelsWithTypes {
    std::string name;
    ToolVisualType VisualType = ToolVisualType::Wooden;
    int MaxLevelToShow = 0;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("VisualType", VisualType);
        v("MaxLevelToShow", MaxLevelToShow);
    }
};

// Chooses the look of the character's mining tools: the band of the mining upgrade's level, or the enchanted look
// while the enchanted-tools boost runs.
class ToolsVisualController : public platform::Component {
public:
    std::vector<platform::Ref<ToolVisual>> tools;
    ToolVisualType defaultVisualType = ToolVisualType::Wooden;
    std::vector<ToolsLevelsWithTypes> toolsLevels;

    template <class V>
    void Fields(V& v) {
        v("tools", tools);
        v("defaultVisualType", defaultVisualType);
        v("toolsLevels", toolsLevels);
    }

    void Awake() override;
    void OnDestroy() override;

    // Ignored while the enchanted look shows for a running enchanted-tools boost.
    void ChangeToolVisualType(ToolVisualType newType);
    void OnUpgradeIncreased(UpgradeType type);
    void SetEnchantedVisual() { ChangeToolVisualType(ToolVisualType::Enchanted); }
    void RemoveEnchantedVisual() { ChangeToolVisualType(defaultVisualType); }

    ToolVisualType ActiveType() const { return activeType; }

private:
    ToolVisualType activeType = ToolVisualType::Wooden;
    platform::Ref<CharacterAspectsController> aspectsController;
    platform::Subscription upgradeSubscription;
};
