#pragma once
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

// Authoring record of a block's look in a solid zone; nothing reads it while playing.
struct ThingSolidVisualData {
    platform::Texture2D* OriginalTexture = nullptr;
    platform::Mesh* CustomMesh = nullptr;

    template <class V>
    void Fields(V& v) {
        v("OriginalTexture", OriginalTexture);
        v("CustomMesh", CustomMesh);
    }
};
