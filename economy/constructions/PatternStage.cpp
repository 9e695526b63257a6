#include "economy/constructions/PatternStage.h"

#include "economy/constructions/ThingsPattern.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

int StageThing::FactorToCount(int totalCount) const {
    return std::max(1, static_cast<int>(std::floor(Factor * static_cast<float>(totalCount))));
}

bool StageThing::IsComplete(const ThingsPattern& pattern) const {
    if (!Thing || !pattern.TotalThingTypes().count(Thing)) {
        platform::Log::Error("Wrong item in stage: " + (Thing ? Thing->Name() : std::string()));
        return true;
    }
    const int total = *pattern.TotalThingCount().Find(Thing);
    const int* remains = pattern.RemainsToBringThingCount().Find(Thing);
    return total - (remains ? *remains : 0) >= FactorToCount(total);
}

bool PatternStage::IsComplete(const ThingsPattern& pattern) const {
    return std::all_of(CompleteThings.begin(), CompleteThings.end(),
                       [&](const StageThing& item) { return item.IsComplete(pattern); });
}
