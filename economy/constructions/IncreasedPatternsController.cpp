/*
 * Keeps the last readable remote record of changed thing counts and answers patterns that ask for
 * theirs by configuration name. Names become ThingConfig pointers at each request, so the stored
 * data depends on no catalogue.
 */
#include "economy/constructions/IncreasedPatternsController.h"

#include "economy/constructions/ThingsPatternConfig.h"
#include "economy/things/ThingsOptions.h"
#include "frame/Game.h"
#include "frame/GameConfig.h"
#include "frame/kit/Tovik.h"
#include "frame/remote/RemoteJson.h"
#include "platform/core/Resources.h"

void IncreasedPatternsController::OnTovikInitialized() {
    Apply(Tovik::gameConfig().increasedData);
}

void IncreasedPatternsController::Apply(const std::string& text) {
    IncreasedPatternsRemoteData read;
    // Parsed into a separate object, so a failed read leaves the data in use untouched.
    if (ReplaceRemoteRecord(text, read, "IncreasedPatternsController.OnTovikInitialized") && !text.empty())
        data = std::move(read);
}

std::optional<std::vector<IncreasedCoefficientEditor>> IncreasedPatternsController::GetPatterns(
    const ThingsPatternConfig* config, const ThingsOptions* options) const {
    if (!UseIncreasedData() || !config || !data->IncreasedInfo) return std::nullopt;
    const std::string& name = config->Name();
    for (const IncreasedPatternInfo& info : *data->IncreasedInfo) {
        if (info.PatternName != name) continue;
        if (!options && Game::GameConfig()) options = Game::GameConfig()->ThingsOptions;
        std::vector<IncreasedCoefficientEditor> entries;
        // A name the catalogue lacks is dropped and the remaining entries still count; without a
        // catalogue every entry is dropped.
        if (info.Coefficients)
            for (const IncreasedCoefficient& c : *info.Coefficients)
                if (ThingConfig* thing = options ? options->FindByName(c.ThingConfigName) : nullptr)
                    entries.emplace_back(thing, c.Value);
        // A matching record without usable coefficients gives an empty list, which is distinct
        // from nullopt for no record.
        return entries;
    }
    return std::nullopt;
}
