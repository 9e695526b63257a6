#pragma once
#include "platform/core/Resources.h"
#include "progression/boosts/AspectConfig.h"

#include <vector>

// The catalogue of boosts a character can receive, looked up by type.
class CharacterAspectsConfig : public platform::DataAsset {
public:
    std::vector<AspectConfig*> Configs;

    template <class V>
    void Fields(V& v) {
        v("Configs", Configs);
    }

    // The first entry of the type, or null.
    AspectConfig* Find(AspectType type) const;
};
