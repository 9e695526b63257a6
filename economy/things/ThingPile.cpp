/*
 * Keeps a stack of things and places each new one in the slot its index gives, by flight or at
 * once. Push reads the count for the slot before it grows the list, and TakeTop shrinks it from
 * the same end, so a freed slot is the next one filled.
 */
#include "economy/things/ThingPile.h"

#include "economy/things/ThingPositionHelper.h"
#include "economy/things/ThingsPositionManager.h"

using platform::Vector3;

Vector3 ThingPile::SlotPosition(int index, const Layout& layout) {
    return ThingPositionHelper::OneDirectionPill(index, layout.offset, layout.columns, layout.rows);
}

void ThingPile::Land(const ThingPtr& thing, platform::Transform* root, const Vector3& localPosition,
                     ThingsPositionManager* flights, const Landing& landing) {
    if (flights) {
        flights->MoveToNewOwner(thing, root, localPosition, Vector3(0), landing.scale, landing.flyTime,
                                landing.punchOnEnd);
        return;
    }
    // The parent goes first: SetParent recomputes the local pose to hold the world pose, and would
    // overwrite values set before it.
    thing->SetParent(root);
    thing->SetLocalPosition(localPosition);
    thing->SetLocalRotation(platform::IdentityRotation());
    thing->SetLocalScale(landing.scale);
}

void ThingPile::Push(const ThingPtr& thing, platform::Transform* root, ThingsPositionManager* flights,
                     const Layout& layout) {
    if (!thing) return;
    Land(thing, root, SlotPosition(Count(), layout), flights, layout.landing);
    things.push_back(thing);
}

ThingPtr ThingPile::TakeTop() {
    if (things.empty()) return nullptr;
    ThingPtr top = std::move(things.back());
    things.pop_back();
    return top;
}

int ThingPile::CountOf(const ThingConfig* asked, const ThingConfig* pileKind) const {
    // With no kind asked, the whole count is returned.
    return !asked || asked == pileKind ? Count() : 0;
}
