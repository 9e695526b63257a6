#pragma once
#include "platform/core/Json.h"
#include "progression/UpgradeLevelInfo.h"
#include "progression/UpgradeType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One upgrade's state: its level in its table and the value it gives.
class CharacterUpgradeElement {
public:
    // The cloud form of one element: {"t": member name, "l": level}.
    struct CloudSaveToJson {
        std::string t;
        int32_t l = 0;

        template <class V>
        void Fields(V& v) {
            v("t", t);
            v("l", l);
        }
        bool operator==(const CloudSaveToJson&) const = default;
    };

    CharacterUpgradeElement(::UpgradeType type, const std::vector<UpgradeLevelInfo>& levels);

    ::UpgradeType UpgradeType;
    int32_t Level = 0;
    float Value = 0;
    bool MaxLevelReached = false;

    // "pgrd" + member name + "_lvsl".
    std::string PrefsLevelId() const;

    // Takes the stored level (0 without one), clamped to the table.
    void Load(const std::vector<UpgradeLevelInfo>& levels);
    // Takes the cloud entry's level, clamped to the table, and stores it when it was in range.
    void LoadFromCloud(const CloudSaveToJson& entry, const std::vector<UpgradeLevelInfo>& levels);
    // One level up, stored at once; nothing past the table.
    void IncreaseCharacteristics(const std::vector<UpgradeLevelInfo>& levels);
    void SetLevelAndValue(int level, const std::vector<UpgradeLevelInfo>& levels);
    void Reset(const std::vector<UpgradeLevelInfo>& levels);
    CloudSaveToJson SaveForCloud() const;

private:
    // Level from outside (store or cloud): negative reads as 0, past the table is clamped with an error. True when
    // the level was within the table.
    bool ApplyLevel(int level, const std::vector<UpgradeLevelInfo>& levels);
    void StoreLevel() const;
};
