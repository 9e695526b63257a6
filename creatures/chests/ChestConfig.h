#pragma once
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <vector>

class Chest;
class ThingConfig;

// A kind of chest: its object template and what it drops when opened.
class ChestConfig : public platform::DataAsset {
public:
    struct LootStack {
        ::ThingConfig* ThingConfig = nullptr;
        int ThingsCount = 0;

        template <class V>
        void Fields(V& v) {
            v("ThingConfig", ThingConfig);
            v("ThingsCount", ThingsCount);
        }
    };

    platform::Template* ChestVisual = nullptr;
    std::vector<LootStack> LootStacks;

    template <class V>
    void Fields(V& v) {
        v("ChestVisual", ChestVisual);
        v("LootStacks", LootStacks);
    }

    // Inventory items join the contents once the inventory exists; until then a chest holds no item.
    bool HasRewardItems() const { return false; }
    // Whether opening drops anything at all.
    bool HasContents() const;

    // A chest of this kind at the pose; none (logged) without a template holding a Chest.
    Chest* CrateOne(const platform::Vector3& position, const platform::Quaternion& rotation);
};
