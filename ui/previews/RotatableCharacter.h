#pragma once
#include "platform/core/Component.h"

// A figure on the preview stage that a drag turns about its vertical axis; it faces the camera again each time it
// is shown.
class RotatableCharacter : public platform::Component {
public:
    float rotationSpeed = 5;  // degrees per unit of drag speed

    template <class V>
    void Fields(V& v) {
        v("rotationSpeed", rotationSpeed);
    }

    void OnEnable() override;
    void Rotate(float speed);
};
