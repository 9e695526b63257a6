#pragma once
#include <string>
#include <vector>

namespace platform {

// Rendering quality levels, cheapest first: level 0 draws no shadows; higher levels use larger shadow maps and
// more particles. The
// level and settings belong to the current run.
class QualitySettings {
public:
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static float shadowDistance();
    static void SetShadowDistance(float distance);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static bool shadowsEnabled() { return GetQualityLevel() > 0; }
    static int shadowMapSize();
    // The share of their particles that effects emit: a quarter at level 0, half at levels 1 and 2.
    static float particleBudget();
};

}  // namespace platform
