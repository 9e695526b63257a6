#pragma once

// A unit's health as other units see it; health itself comes with the combat code.
class IUnitHealth {
public:
    virtual ~IUnitHealth() = default;
};
