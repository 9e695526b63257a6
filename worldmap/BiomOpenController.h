#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class TextMesh;
}

// The label over a biome the player has yet to reach: the number of the level at which it opens. Hidden once the
// next level lies in that biome or a later one.
class BiomOpenController : public platform::Component {
public:
    int biomIndex = 1;  // the labelled biome's place in the game-biome list
    platform::Ref<platform::TextMesh> textMesh;

    template <class V>
    void Fields(V& v) {
        v("biomIndex", biomIndex);
        v("textMesh", textMesh);
    }

    void Start() override;
    void Initialize(int currentBiomIndex);
};
