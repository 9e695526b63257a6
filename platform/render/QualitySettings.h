#pragma once
#include <string>
#include <vector>

namespace platform {

// Rendering quality levels, cheapest first: level 0 draws no shadows; higher levels use larger shadow maps.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel() { return level_; }
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static inline float shadowDistance = 50;
    static inline int vSyncCount = 0;
    static bool shadowsEnabled() { return level_ > 0; }
    static int shadowMapSize();
    static void Reset();

private:
    static inline int level_ = 3;
};

}  // namespace platform
