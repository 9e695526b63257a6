#pragma once
#include "quests/planning/ProductionGraph.h"
#include "quests/planning/ThingTiming.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class BaseQuest;
class ThingConfig;

// Estimates how long one item of a kind takes to get in the current level by walking its production graph: raw
// things cost the base time each, factory products add their production delay on top of their inputs. A kind
// nothing yields, or one whose production needs itself, has no estimate (logged). Estimates hold until the next
// level starts.
class TimingCalculatorController {
public:
    TimingCalculatorController();

    // Seconds one raw item takes; read at each new estimate.
    void SetBaseTimeSource(std::function<float()> source) { baseTimeSource = std::move(source); }
    float BaseTime() const;
    // Forgets the estimates of the previous level.
    void ResetForLevel() { thingsTimings.clear(); }

    // The seconds to bring everything a main-building delivery quest still asks for; 0 for another kind of
    // quest, none without an estimate.
    std::optional<float> GetWholeQuestTiming(const BaseQuest* quest);
    std::optional<float> GetWholeQuestTiming(ThingConfig* config, int count);
    std::optional<float> GetItemTimeOnQuest(const BaseQuest* quest);
    int GetQuestLayer(const BaseQuest* quest);

    // On the active scene's graph, cached.
    std::optional<ThingTiming> GetThingTiming(ThingConfig* config);
    std::optional<ThingTiming> GetThingTiming(ThingConfig* config, const ProductionGraph& graph);
    // One estimate from scratch, not cached.
    static std::optional<ThingTiming> Estimate(ThingConfig* config, const ProductionGraph& graph, float baseTime);

private:
    static bool CalculateTiming(ThingConfig* thing, const ProductionGraph& graph, float baseTime, ThingTiming& running,
                                std::unordered_set<ThingConfig*>& path);
    static ThingConfig* DeliveryThing(const BaseQuest* quest);

    std::function<float()> baseTimeSource;
    std::unordered_map<ThingConfig*, std::optional<ThingTiming>> thingsTimings;
};
