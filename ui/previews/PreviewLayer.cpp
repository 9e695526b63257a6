/*
 * Changes the layer object by object, because setting a parent's layer does not carry over to its
 * children.
 */
#include "ui/previews/PreviewLayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void PreviewLayer::SetRecursively(platform::GameObject* object, int layer) {
    if (!object) return;
    for (platform::Transform* t : object->GetComponentsInChildren<platform::Transform>(true))
        t->gameObject()->SetLayer(layer);
}
