#pragma once

// Dresses a character's model; here, moves its sword between the back and the hand.
class IEquipmentVisualController {
public:
    virtual ~IEquipmentVisualController() = default;
    virtual void PickSwordInArm() = 0;
    virtual void PutSwordOnSpine() = 0;
};
