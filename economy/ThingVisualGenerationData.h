#pragma once

namespace platform {
class Mesh;
class Material;
}  // namespace platform

// Authoring record of a generated thing visual; nothing reads it while playing.
struct ThingVisualGenerationData {
    platform::Mesh* GeneratedMesh = nullptr;
    platform::Material* GeneratedDynamicMaterial = nullptr;
    platform::Material* GeneratedStaticMaterial = nullptr;

    template <class V>
    void Fields(V&) {}
};
