/*
 * Tells whether a time falls within a clip and which game object a track's binding stands for.
 */
#include "platform/anim/TrackAsset.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

namespace platform {

BLOCKYARD_REGISTER(MarkerTrack);

// The end is excluded, so where one clip ends at 2 and another starts there, time 2 belongs to the
// later one.
bool TimelineClip::Contains(double time) const {
    return time >= start && time < end();
}

GameObject* BoundGameObject(Object* binding) {
    if (!binding) return nullptr;
    if (auto* go = dynamic_cast<GameObject*>(binding)) return go;
    if (auto* c = dynamic_cast<Component*>(binding)) return c->gameObject();
    return nullptr;
}

}  // namespace platform
