/*
 * Finds a kind by its asset name, scanning the catalogue in order and skipping null entries.
 */
#include "economy/things/ThingsOptions.h"

#include "economy/things/ThingConfig.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(ThingsOptions);

ThingConfig* ThingsOptions::FindByName(std::string_view thingName) const {
    // An unnamed asset must not match an empty name.
    if (thingName.empty()) return nullptr;
    for (ThingConfig* config : AllThings)
        if (config && config->Name() == thingName) return config;
    return nullptr;
}
