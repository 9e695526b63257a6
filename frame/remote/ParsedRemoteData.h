#pragma once
#include "frame/kit/TovikGameConfig.h"
#include "frame/remote/MetaRemoteData.h"
#include "frame/remote/ParsedRemotePatternStagesData.h"
#include "frame/remote/RemoteTags.h"
#include "frame/remote/SkinsRemoteData.h"
#include "platform/core/Event.h"

#include <string>

// How quests lock buildings.
enum class QuestsBuildingsLockMode { ByChain = 0, ByStage = 1, WithoutLock = 2 };

// The remote records of the game frame: pattern stages, the quest building lock mode, world-map income tuning,
// the first skin choice and the remote tags. Readers before the kit is ready see the defaults.
class ParsedRemoteData {
public:
    // Pattern stages are parsed at once only when the kit is already initialised.
    explicit ParsedRemoteData(ParsedRemotePatternStagesData::ThingLookup findThing = nullptr);

    // Re-reads every record from the kit's configuration, then marks the data parsed and raises OnParsed.
    void OnTovikInitialized();
    // The same from a given configuration.
    void Apply(const TovikGameConfig& config);

    bool IsParsed() const { return isParsed_; }
    const ParsedRemotePatternStagesData& PatternStagesData() const { return patternStagesData_; }
    const ::MetaRemoteData& MetaRemoteData() const { return metaRemoteData_; }
    const ::SkinsRemoteData& SkinsRemoteData() const { return skinsRemoteData_; }
    const ::RemoteTags& RemoteTags() const { return remoteTags_; }
    ::QuestsBuildingsLockMode QuestsBuildingsLockMode() const { return questsBuildingsLockMode; }

    platform::Event<> OnParsed;
    ::QuestsBuildingsLockMode questsBuildingsLockMode = ::QuestsBuildingsLockMode::ByChain;

    // The member named by the text, matched with case; ByChain for any other text.
    static ::QuestsBuildingsLockMode ParseLockMode(const std::string& text);

private:
    void ApplySteps(const TovikGameConfig& config);

    ParsedRemotePatternStagesData::ThingLookup findThing_;
    bool isParsed_ = false;
    ParsedRemotePatternStagesData patternStagesData_;
    ::MetaRemoteData metaRemoteData_;
    ::SkinsRemoteData skinsRemoteData_;
    ::RemoteTags remoteTags_;
};
