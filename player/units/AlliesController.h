#pragma once

class IUnit;

class AlliesController {
public:
    // The player and the pet are allies; otherwise units of one kind are. Never with null.
    static bool IsAllies(IUnit* a, IUnit* b);
};
