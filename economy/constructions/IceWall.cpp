/*
 * Turns the build progress of the construction on the same object into a number of hidden wall
 * pieces. Awake collects the pieces from the children of wallRoot, Start shows the present state
 * at once, and the built event later starts the animated melt. SetProgress is the single way in
 * for both, and it stops a running melt first so that two routines do not scale the same pieces.
 */
#include "economy/constructions/IceWall.h"

#include "economy/constructions/IBuildableConstruction.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(IceWall);

using namespace platform;

void IceWall::Awake() {
    buildableConstruction = GetComponent<IBuildableConstruction>();
    if (wallRoot)
        for (Transform* child : wallRoot->children())
            wallObjects.emplace_back(child->gameObject());
}

void IceWall::Start() {
    if (!buildableConstruction) return;
    // Already built: the wall goes at once without a melt, and no subscription is needed.
    if (buildableConstruction->IsBuilt()) {
        SetProgress(1, true);
        return;
    }
    SetProgress(Progress(), true);
    builtSubscription = buildableConstruction->OnBuilt().Subscribe([this] { SetProgress(Progress(), false); });
}

float IceWall::Progress() const {
    if (!buildableConstruction) return 0;
    return static_cast<float>(buildableConstruction->QuestCurrentValue()) /
           static_cast<float>(buildableConstruction->QuestDestinationValue());
}

int IceWall::HiddenPieces(int pieces, float value) {
    // With 5 pieces at 0.5 the product 2.5 gives 2, and with 7 pieces 3.5 gives 4. The clamp
    // covers progress outside 0 to 1.
    const int hidden = static_cast<int>(std::nearbyint(static_cast<float>(pieces) * value));
    return std::clamp(hidden, 0, pieces);
}

void IceWall::SetProgress(float value, bool instant) {
    if (melting) StopRoutine(melting);
    melting = {};
    const int hidden = HiddenPieces(static_cast<int>(wallObjects.size()), value);
    if (instant) {
        ShowPieces(hidden);
        // A melt that was cut short may have left these pieces shrunk, so the ones that stay
        // visible return to full size.
        for (size_t i = static_cast<size_t>(hidden); i < wallObjects.size(); ++i)
            if (wallObjects[i]) wallObjects[i]->transform()->SetLocalScale(Vectors::one);
    } else {
        melting = StartRoutine(Melt(hidden));
    }
    // Collision follows the progress and not the animation: at 1 the way opens while the pieces
    // are still shrinking.
    if (collisionRoot) collisionRoot->SetActive(value < 1);
}

void IceWall::ShowPieces(int hidden) {
    for (size_t i = 0; i < wallObjects.size(); ++i)
        if (wallObjects[i]) wallObjects[i]->SetActive(static_cast<int>(i) >= hidden);
}

Routine IceWall::Melt(int hidden) {
    float factor = 1;
    while (true) {
        // Falls from 1 to 0 in 1 / 4 = 0.25 s whatever the frame rate; the max keeps a long frame
        // from giving a negative scale.
        factor = std::max(0.0f, factor - MELT_SPEED * Time::deltaTime());
        for (int i = 0; i < hidden && i < static_cast<int>(wallObjects.size()); ++i)
            if (wallObjects[i]) wallObjects[i]->transform()->SetLocalScale(Vector3(factor));
        if (factor <= 0) break;
        co_await NextFrame{};
    }
    co_await NextFrame{};
    ShowPieces(hidden);
    // Forgets the finished routine, so the next SetProgress has nothing to stop.
    melting = {};
}
