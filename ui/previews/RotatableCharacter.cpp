#include "ui/previews/RotatableCharacter.h"

#include "platform/core/Registration.h"
#include "platform/core/Transform.h"

BLOCKYARD_REGISTER(RotatableCharacter);

void RotatableCharacter::OnEnable() {
    transform()->SetLocalRotation(platform::IdentityRotation());
}

void RotatableCharacter::Rotate(float speed) {
    // About the figure's own vertical axis: the round trip through Euler angles would flip past 90 degrees.
    platform::Transform* t = transform();
    t->SetLocalRotation(t->localRotation() * platform::AngleAxis(rotationSpeed * speed, platform::Vector3(0, 1, 0)));
}
