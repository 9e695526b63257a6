#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "worldmap/MapBiomIncomeData.h"

#include <vector>

class WorldMapBuilding;

// One biome of the world map: earns money in real time from its built buildings, also while the game is closed,
// in whole ticks and up to a cap; a claim pays it and restarts the biome's clock. Its record is named after the
// object.
class MapBiomIncomeController : public platform::Component {
public:
    platform::Ref<platform::Transform> buttonTarget;  // what the biome's button follows and the camera looks at

    template <class V>
    void Fields(V& v) {
        v("buttonTarget", buttonTarget);
    }

    void Awake() override;
    void Start() override;

    platform::Transform* ButtonTarget() const { return buttonTarget ? buttonTarget.Get() : transform(); }
    // Seconds since the last claim that count, within [0, money_max_time]: a clock set back pays nothing.
    float CurrentSeconds() const;
    float CurrentProgress() const;
    int BuiltCount() const;
    float GetMoneyForSpan(float seconds) const;
    int CurrentMoneyForAdd(float multFactor) const;
    int MaxMoney() const;
    int ClaimMoney(float multFactor);
    void ResetGetTime();
    const MapBiomIncomeData::BiomInfo& Info() const { return biomInfo; }

private:
    std::vector<platform::Ref<WorldMapBuilding>> myBuildings;
    MapBiomIncomeData::BiomInfo biomInfo;
};
