#pragma once
#include "platform/core/Resources.h"

// The template of the character preview stages the previews factory lends.
class PreviewsFactoryConfig : public platform::DataAsset {
public:
    platform::Template* CharacterPreviewCameraPrefab = nullptr;

    template <class V>
    void Fields(V& v) {
        v("CharacterPreviewCameraPrefab", CharacterPreviewCameraPrefab);
    }
};
