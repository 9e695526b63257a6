/*
 * Compares the kinds of two units and nothing else, so a unit counts as its own ally.
 */
#include "player/units/AlliesController.h"

#include "player/units/IUnit.h"

bool AlliesController::IsAllies(IUnit* a, IUnit* b) {
    if (!a || !b) return false;
    const UnitKind ka = a->UnitKind();
    const UnitKind kb = b->UnitKind();
    // Both orders are tested, so swapping a and b gives the same answer.
    if ((ka == UnitKind::UserUnit && kb == UnitKind::Pet) || (ka == UnitKind::Pet && kb == UnitKind::UserUnit))
        return true;
    return ka == kb;
}
