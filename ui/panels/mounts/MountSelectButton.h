#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"
#include "progression/boosts/RidingAnimalAspectConfig.h"

namespace platform {
class Image;
}  // namespace platform

// One button of the mounts block: a mount the player owns, or walking on foot without ridingAnimal.
class MountSelectButton : public platform::Component {
public:
    RidingAnimalAspectConfig* ridingAnimal = nullptr;
    platform::Ref<platform::Image> buttonImage;
    platform::Sprite* activeSprite = nullptr;
    platform::Sprite* deactivatedSprite = nullptr;

    template <class V>
    void Fields(V& v) {
        v("ridingAnimal", ridingAnimal);
        v("buttonImage", buttonImage);
        v("activeSprite", activeSprite);
        v("deactivatedSprite", deactivatedSprite);
    }

    // The chosen look while its mount (or, on foot, no mount) is the mounted one.
    void Refresh();
    void Click();
    bool IsChosen() const;
};
