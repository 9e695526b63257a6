/*
 * Decides which stages a construction pattern has and when each is reached. GetStages picks or
 * generates the list from configuration data alone; IsComplete then compares a stage's items with
 * the live counts of a ThingsPattern, so no progress is stored here.
 */
#include "economy/constructions/PatternStage.h"

#include "economy/constructions/ThingsPattern.h"
#include "economy/things/ThingConfig.h"
#include "frame/remote/ParsedRemotePatternStagesData.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<PatternStage> FromRemote(const std::vector<RemotePatternStage>& remoteStages) {
    std::vector<PatternStage> stages;
    for (const RemotePatternStage& remoteStage : remoteStages) {
        PatternStage& stage = stages.emplace_back();
        // The empty string fills thingName, for which the remote data supplies nothing.
        for (const RemoteStageThing& thing : remoteStage.CompleteThings)
            stage.CompleteThings.push_back({"", thing.Thing, thing.Factor, thing.GenerateChildQuests});
    }
    return stages;
}

}  // namespace

int StageThing::FactorToCount(int totalCount) const {
    // With factor 0.3, 7 nodes give floor(2.1) = 2, and 2 nodes give floor(0.6) = 0, raised to 1
    // so that an item cannot be complete before anything is placed.
    return std::max(1, static_cast<int>(std::floor(Factor * static_cast<float>(totalCount))));
}

bool StageThing::IsComplete(const ThingsPattern& pattern) const {
    if (!Thing || !pattern.TotalThingTypes().count(Thing)) {
        platform::Log::Error("Wrong item in stage: " + (Thing ? Thing->Name() : std::string()));
        // Counting it as complete keeps a wrong entry from blocking its stage for ever.
        return true;
    }
    // The check above guarantees an entry, as ThingsPattern fills its total types and total counts
    // from the same nodes.
    const int total = *pattern.TotalThingCount().Find(Thing);
    const int* remains = pattern.RemainsToBringThingCount().Find(Thing);
    // Total minus remaining is what has been placed: 10 nodes with 7 empty make 3, which meets
    // factor 0.3. A missing remainder counts as none left.
    return total - (remains ? *remains : 0) >= FactorToCount(total);
}

bool PatternStage::IsComplete(const ThingsPattern& pattern) const {
    return std::all_of(CompleteThings.begin(), CompleteThings.end(),
                       [&](const StageThing& item) { return item.IsComplete(pattern); });
}

std::vector<PatternStage> PatternStage::GetStages(const ParsedRemotePatternStagesData& remote,
                                                  const std::string& configName,
                                                  const std::vector<PatternStage>& ownStages,
                                                  const std::vector<ThingConfig*>& thingKinds) {
    auto it = remote.parsedMap.find(configName);
    // A remote entry takes the place of the own stages even when its list is empty; that case ends
    // in the generated stage.
    std::vector<PatternStage> stages = it != remote.parsedMap.end() ? FromRemote(it->second) : ownStages;
    if (!stages.empty()) return stages;
    PatternStage generated;
    std::vector<ThingConfig*> seen;
    for (ThingConfig* kind : thingKinds) {
        // A linear search instead of a set keeps the kinds in the order of their first node.
        if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
        seen.push_back(kind);
        StageThing thing;
        thing.Thing = kind;
        thing.Factor = 0.3f;
        generated.CompleteThings.push_back(thing);
    }
    return {generated};
}
