/*
 * Searches the list in order and skips empty entries, so the first of two configs with the same
 * type wins.
 */
#include "progression/boosts/CharacterAspectsConfig.h"

#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(CharacterAspectsConfig);

AspectConfig* CharacterAspectsConfig::Find(AspectType type) const {
    for (AspectConfig* config : Configs)
        if (config && config->AspectType() == type) return config;
    return nullptr;
}
