#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class ZombieController;

// Sits on a rendered part of a zombie and tells it, once per Initialize, that a camera has seen it.
class ZombieBecameVisualInvoker : public platform::Component {
public:
    platform::Ref<ZombieController> zombieController;

    void Initialize(ZombieController* zombie);
    // Called by the renderer on this object when a camera starts seeing it.
    void OnBecameVisible();
};
