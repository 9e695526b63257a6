#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <vector>

class CharacterPreviewCamera;

// Lends character preview stages and takes them back; every one lent stands 100 units further on each axis than
// the last, from (600, 600, 600) on, far from the level and from each other.
class PreviewsFactory {
public:
    PreviewsFactory() = default;

    // The last one returned, else a new one from the configured template (none without one, logged), at the next
    // spot, unrotated and active. Every call moves the spot on.
    CharacterPreviewCamera* PopCharacterPreviewCamera();
    // Puts the stage on the free stack, inactive; the borrower keeps no reference to it.
    void PushCharacterPreviewCamera(CharacterPreviewCamera* camera);

    // Where the last lent stage was placed.
    platform::Vector3 currentOffset{500, 500, 500};

private:
    std::vector<platform::Ref<CharacterPreviewCamera>> characterPreviewCameraStack;
};
