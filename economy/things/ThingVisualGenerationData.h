#pragma once
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

// Authoring record of a generated thing visual; nothing reads it while playing.
struct ThingVisualGenerationData {
    platform::Mesh* GeneratedMesh = nullptr;
    platform::Material* GeneratedDynamicMaterial = nullptr;
    platform::Material* GeneratedStaticMaterial = nullptr;

    template <class V>
    void Fields(V& v) {
        v("GeneratedMesh", GeneratedMesh);
        v("GeneratedDynamicMaterial", GeneratedDynamicMaterial);
        v("GeneratedStaticMaterial", GeneratedStaticMaterial);
    }
};
