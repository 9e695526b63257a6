/*
 * Shows a text at a given place, driven by the animator if there is one and otherwise by a timed
 * routine that switches the object off.
 */
#include "ui/panels/CardArrows.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(CardArrows);

bool CardArrows::IsActive() const {
    return gameObject()->activeSelf();
}

void CardArrows::Activate(platform::Transform* parent, const std::string& text) {
    if (parent) transform()->SetPosition(parent->position());
    gameObject()->SetActive(true);
    if (textMesh) textMesh->SetText(text);
    // Cancels a hide still pending from an earlier call, so the new text gets its full showTime.
    StopAllRoutines();
    if (selfAnimator)
        selfAnimator->Play("Show", -1, 0);
    else
        StartRoutine(DeactivateLater());
}

platform::Routine CardArrows::DeactivateLater() {
    co_await platform::RealSeconds{showTime};
    Deactivate();
}

void CardArrows::Deactivate() {
    gameObject()->SetActive(false);
}
