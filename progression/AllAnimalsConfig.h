#pragma once
#include "platform/core/Resources.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"

#include <vector>

// Every riding animal of the game, in catalogue order.
class AllAnimalsConfig : public platform::DataAsset {
public:
    std::vector<RidingAnimalAspectConfig*> AllAnimals;

    template <class V>
    void Fields(V& v) {
        v("AllAnimals", AllAnimals);
    }
};
