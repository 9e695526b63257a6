/*
 * Turns the kit's configuration texts into typed records and announces the result. Apply runs the
 * steps in a fixed order, then sets the parsed flag and raises OnParsed, even when a step stopped
 * early. Records that were not reached keep their earlier values.
 */
#include "frame/remote/ParsedRemoteData.h"

#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"

ParsedRemoteData::ParsedRemoteData(ParsedRemotePatternStagesData::ThingLookup findThing)
    : findThing_(std::move(findThing)) {
    // A lookup passed to the constructor is kept in findThing_, because Apply parses the stages
    // again with it.
    if (Tovik::isInitialized())
        patternStagesData_ = ParsedRemotePatternStagesData(Tovik::gameConfig().patternStagesData, findThing_);
}

QuestsBuildingsLockMode ParsedRemoteData::ParseLockMode(const std::string& text) {
    if (text == "ByStage") return ::QuestsBuildingsLockMode::ByStage;
    if (text == "WithoutLock") return ::QuestsBuildingsLockMode::WithoutLock;
    return ::QuestsBuildingsLockMode::ByChain;
}

void ParsedRemoteData::OnTovikInitialized() {
    Apply(Tovik::gameConfig());
}

void ParsedRemoteData::Apply(const TovikGameConfig& config) {
    ApplySteps(config);
    // Set before the event, so handlers already see IsParsed() as true.
    isParsed_ = true;
    ActionExtensions::SafeInvoke(OnParsed);
}

namespace {
// The income's tick and cap divide and bound every amount: a remote value that is not positive keeps the local one.
void KeepPositiveMetaTimes(MetaRemoteData& record, const MetaRemoteData& before) {
    // Written as a negation so that NaN is rejected too; a plain <= 0 test would let it through.
    if (!(record.money_tik_seconds > 0)) {
        platform::Log::Error("ParsedRemoteData: map_meta_data money_tik_seconds {0} is not positive, {1} is kept",
                             record.money_tik_seconds, before.money_tik_seconds);
        record.money_tik_seconds = before.money_tik_seconds;
    }
    if (!(record.money_max_time > 0)) {
        platform::Log::Error("ParsedRemoteData: map_meta_data money_max_time {0} is not positive, {1} is kept",
                             record.money_max_time, before.money_max_time);
        record.money_max_time = before.money_max_time;
    }
}
}  // namespace

// In order; a record that cannot be read is logged and ends the steps.
void ParsedRemoteData::ApplySteps(const TovikGameConfig& config) {
    // Built anew each time, so an empty or unreadable text drops earlier stages, yet does not end
    // the steps.
    patternStagesData_ = ParsedRemotePatternStagesData(config.patternStagesData, findThing_);
    if (!config.questsBuildingsLockMode.empty())
        questsBuildingsLockMode = ParseLockMode(config.questsBuildingsLockMode);
    // Copied first because the replacement starts from the struct's defaults, not from the values
    // in force. With a tick of 20 in force, a text giving 0 keeps 20, while a text without the
    // member gives 10.
    const ::MetaRemoteData localMeta = metaRemoteData_;
    if (!ReplaceRemoteRecord(config.map_meta_data, metaRemoteData_, "ParsedRemoteData.OnTovikInitialized")) return;
    KeepPositiveMetaTimes(metaRemoteData_, localMeta);
    if (!ReplaceRemoteRecord(config.skins_data, skinsRemoteData_, "ParsedRemoteData.OnTovikInitialized")) return;
    // Unlike the two records above, an empty text here clears what was held.
    remoteTags_.SetJson(config.remote_tags);
}
