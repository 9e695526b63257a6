/*
 * Pops up an amount label at a point and plays its animation from the start. The label's active
 * state doubles as its busy mark: Show sets it, Deactivate clears it, and the currency counter
 * reuses labels that are inactive.
 */
#include "ui/panels/money/FlyingMoneysUIElement.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(FlyingMoneysUIElement);
BLOCKYARD_REGISTER_METHOD(FlyingMoneysUIElement, Deactivate);

void FlyingMoneysUIElement::Show(int value, const platform::Vector3& spawnPoint) {
    transform()->SetPosition(spawnPoint);
    // Only positive amounts get a plus: 50 gives "+50", while 0 and -5 are written as they are.
    if (plusText) plusText->SetText(value > 0 ? fmt::format("+{0}", value) : fmt::format("{0}", value));
    gameObject()->SetActive(true);
    if (selfAnimator) selfAnimator->Play("Show", -1, 0);
}

bool FlyingMoneysUIElement::Active() const {
    return gameObject()->activeSelf();
}

void FlyingMoneysUIElement::Deactivate() {
    gameObject()->SetActive(false);
}
