/*
 * Draws one gate option for each set spot on Awake, with chances in proportion to the weights, and
 * instantiates its template at the spot's position and rotation.
 */
#include "bridgerace/course/GatesSpawner.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Transform.h"

BLOCKYARD_REGISTER(GatesSpawner);

void GatesSpawner::Awake() {
    for (auto& spot : transforms)
        if (spot) Spawn(spot.Get());
}

int GatesSpawner::ChooseOption(float r) const {
    if (gates.empty()) return -1;
    float sum = 0;
    // Weights 50, 30 and 20 give running sums 50, 80 and 100, so a draw of 60 picks index 1.
    for (int i = 0; i < static_cast<int>(gates.size()); ++i) {
        sum += static_cast<float>(gates[i].Weight);
        if (sum >= r) return i;
    }
    return static_cast<int>(gates.size()) - 1;
}

void GatesSpawner::Spawn(platform::Transform* spot) {
    if (gates.empty()) return;
    float total = 0;
    for (const GateOption& option : gates)
        total += static_cast<float>(option.Weight);
    const GateOption& chosen = gates[ChooseOption(platform::Random::Range(0.0f, total))];
    // An option without a template leaves the spot bare.
    if (chosen.Gate) platform::Instantiate(chosen.Gate, spot->position(), spot->rotation());
}
