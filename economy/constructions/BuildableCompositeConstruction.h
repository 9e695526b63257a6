#pragma once
#include "economy/constructions/IBuildableConstruction.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {
class GameObject;
}

// Several constructions taken as one. Step by step, only the first unfinished part is open: the later ones stay
// locked and hidden until the parts before them are done. In parallel the parts are left alone.
class BuildableCompositeConstruction : public platform::Component, public IBuildableConstruction {
public:
    enum class CompositionType : int32_t { StepByStep = 0, Parallel = 10 };

    std::vector<platform::Ref<platform::GameObject>> partConstructionObjects;
    bool builtByDefault = false;
    CompositionType compositionType = CompositionType::StepByStep;

    template <class V>
    void Fields(V& v) {
        v("partConstructionObjects", partConstructionObjects);
        v("builtByDefault", builtByDefault);
        v("compositionType", compositionType);
    }

    void Awake() override;
    void Start() override;

    bool IsCompleted() const override;
    bool IsBuilt() const override;
    bool BuiltByDefault() const override { return builtByDefault; }
    platform::Event<>& OnBuilt() override { return onBuilt; }
    platform::Event<ThingConfig*>& OnThingPlaced() override { return onThingPlaced; }
    // Per kind, the sum over the parts.
    ThingCounts RemainsToBringThingCount() const override;
    ThingCounts TotalThingCount() const override;
    TokenBool& IsLocked() override { return isLocked; }
    bool IsHideaded() const override { return isHideaded; }
    void SetIsHideaded(bool value) override;
    int QuestDestinationValue() const override;
    int QuestCurrentValue() const override;

    // The live parts in authored order.
    std::vector<IBuildableConstruction*> PartConstructions() const;

private:
    void UpdatePartsHiding();
    void OnPartBuilt();

    std::vector<platform::Ref<IBuildableConstruction>> partConstructions;
    bool isHideaded = false;
    TokenBool isLocked{false, TokenBool::ResultCalculationType::OR};
    platform::Event<> onBuilt;
    platform::Event<ThingConfig*> onThingPlaced;
    std::vector<platform::Subscription> subscriptions;
    platform::Subscription lockSubscription;
};

template <>
struct platform::EnumNames<BuildableCompositeConstruction::CompositionType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, BuildableCompositeConstruction::CompositionType> values[] = {
        {"StepByStep", BuildableCompositeConstruction::CompositionType::StepByStep},
        {"Parallel", BuildableCompositeConstruction::CompositionType::Parallel}};
};
