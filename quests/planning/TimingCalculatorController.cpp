/*
 * Works out how long one item of a thing takes to get by walking down from it through the
 * factories that make it to the raw things. Quest questions are first reduced to the thing that a
 * delivery quest wants, then go through GetThingTiming, which answers from the cache or runs
 * Estimate. Estimate gives the recursive walk one running total and one set of things being worked
 * on, and drops both when the walk fails. The cache is keyed by the thing alone, so the first
 * graph used for a thing decides its answer until ResetForLevel clears the cache.
 */
#include "quests/planning/TimingCalculatorController.h"

#include "economy/factories/FactoryConfig.h"
#include "economy/things/ThingConfig.h"
#include "platform/core/Log.h"
#include "quests/kinds/PutResourcesOnMainBuildingQuest.h"

#include <algorithm>

namespace {
constexpr float DEFAULT_TIME_ON_FLOOR = 2;

std::string NameOf(const ThingConfig* thing) {
    return thing ? thing->Name() : std::string("(none)");
}
}  // namespace

TimingCalculatorController::TimingCalculatorController() : baseTimeSource([] { return DEFAULT_TIME_ON_FLOOR; }) {}

float TimingCalculatorController::BaseTime() const {
    // SetBaseTimeSource may store an empty function, and calling one would throw, so the default
    // stands in for it.
    return baseTimeSource ? baseTimeSource() : DEFAULT_TIME_ON_FLOOR;
}

ThingConfig* TimingCalculatorController::DeliveryThing(const BaseQuest* quest) {
    // The cast gives null for a null quest as well as for another kind, so callers touch the quest
    // only after a thing came back.
    auto* delivery = dynamic_cast<const PutResourcesOnMainBuildingQuest*>(quest);
    return delivery ? delivery->ThingConfig() : nullptr;
}

std::optional<float> TimingCalculatorController::GetWholeQuestTiming(const BaseQuest* quest) {
    ThingConfig* thing = DeliveryThing(quest);
    if (!thing) return 0.0f;
    return GetWholeQuestTiming(thing, quest->QuestDestinationValue() - quest->GetBaseValue());
}

std::optional<float> TimingCalculatorController::GetWholeQuestTiming(ThingConfig* config, int count) {
    auto timing = GetThingTiming(config);
    if (!timing) return std::nullopt;
    return timing->TimePerItem * static_cast<float>(count);
}

std::optional<float> TimingCalculatorController::GetItemTimeOnQuest(const BaseQuest* quest) {
    ThingConfig* thing = DeliveryThing(quest);
    if (!thing) return 0.0f;
    auto timing = GetThingTiming(thing);
    if (!timing) return std::nullopt;
    return timing->TimePerItem;
}

int TimingCalculatorController::GetQuestLayer(const BaseQuest* quest) {
    ThingConfig* thing = DeliveryThing(quest);
    // Layer 0 has three causes that a caller can't tell apart: not a delivery quest, no estimate,
    // or a raw thing.
    auto timing = thing ? GetThingTiming(thing) : std::nullopt;
    return timing ? timing->Layer : 0;
}

std::optional<ThingTiming> TimingCalculatorController::GetThingTiming(ThingConfig* config) {
    if (!config) return std::nullopt;
    // Looked up before the graph is built, so a known thing costs no pass over the scene.
    if (auto it = thingsTimings.find(config); it != thingsTimings.end()) return it->second;
    return GetThingTiming(config, ProductionGraph::FromScene());
}

std::optional<ThingTiming> TimingCalculatorController::GetThingTiming(ThingConfig* config,
                                                                      const ProductionGraph& graph) {
    if (!config) return std::nullopt;
    if (auto it = thingsTimings.find(config); it != thingsTimings.end()) return it->second;
    // A failed estimate is kept too, so its error is logged once per level.
    return thingsTimings[config] = Estimate(config, graph, BaseTime());
}

std::optional<ThingTiming> TimingCalculatorController::Estimate(ThingConfig* config, const ProductionGraph& graph,
                                                                float baseTime) {
    ThingTiming running;
    std::unordered_set<ThingConfig*> path;
    if (!CalculateTiming(config, graph, baseTime, running, path)) return std::nullopt;
    return running;
}

// Adds the time of one branch to running; CurrentItems says how many of this thing the branch
// needs. With a base time of 2, a factory with a delay of 6 that makes 1 item from 3 raw ones
// gives 3 * 2 + 6 = 12 seconds and layer 1.
bool TimingCalculatorController::CalculateTiming(ThingConfig* thing, const ProductionGraph& graph, float baseTime,
                                                 ThingTiming& running, std::unordered_set<ThingConfig*>& path) {
    // Tested before the factories, so a thing that is both mined and manufactured costs the base
    // time and adds no layer.
    if (graph.IsRaw(thing)) {
        running.TimePerItem += baseTime * static_cast<float>(running.CurrentItems);
        return true;
    }
    const FactoryConfig* factory = nullptr;
    const ProductionInfo* output = nullptr;
    // The first factory in scene order that lists the thing wins; later ones are not compared.
    for (const FactoryConfig* candidate : graph.factories) {
        auto it = std::find_if(candidate->OutInfos.begin(), candidate->OutInfos.end(),
                               [&](const ProductionInfo& line) { return line.Thing == thing; });
        if (it == candidate->OutInfos.end()) continue;
        factory = candidate;
        output = &*it;
        break;
    }
    if (!factory) {
        platform::Log::Error("No production time for {0}: nothing in the level yields it", NameOf(thing));
        return false;
    }
    // Keeps the division below away from zero and negative counts.
    if (output->Count <= 0) {
        platform::Log::Error("No production time for {0}: its factory makes {1} per cycle", NameOf(thing),
                             output->Count);
        return false;
    }
    // A thing already in the set is being worked on further up this branch, so going on would
    // recurse without end.
    if (!path.insert(thing).second) {
        platform::Log::Error("No production time for {0}: its production needs itself", NameOf(thing));
        return false;
    }
    ++running.Layer;
    const float perItem = factory->ProductionDelay / static_cast<float>(output->Count);
    float sum = 0;
    for (const ProductionInfo& input : factory->InInfos) {
        const int before = running.CurrentItems;
        // A negative input count is taken as 0, so it can't subtract time.
        running.CurrentItems = before * std::max(input.Count, 0);
        if (!CalculateTiming(input.Thing, graph, baseTime, running, path)) return false;
        sum += perItem * static_cast<float>(before);
    }
    running.TimePerItem += sum;
    // Taken out again so that two inputs may share an ingredient; only a thing met below itself
    // counts as a loop.
    path.erase(thing);
    return true;
}
