#pragma once
#include "platform/core/Object.h"
#include "progression/boosts/BaseAspect.h"

class ToolsVisualController;

// Multiplies the things of every mining hit of the owner's mining unit and gives its tools the enchanted look.
class EnchantedToolsAspect : public BaseAspect {
public:
    int mineMultiplier = 5;
    platform::Ref<ToolsVisualController> toolsVisual;

    ::AspectType AspectType() const override { return AspectType::EnchantedTools; }
    void Refresh(AspectConfig* config) override;
    void Activate() override;
    void Deactivate() override;
};
