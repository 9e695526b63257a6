#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <array>
#include <memory>
#include <vector>

// Four block cubes, each textured from its own cell of the atlas, drawn as instanced copies around the object:
// 500 placements are prepared for each, the first ten of them drawn every frame.
class GenericCubeVisualController : public platform::Component {
public:
    static constexpr int MESH_COUNT = 4;
    static constexpr int PREPARED = 500;
    static constexpr int DRAWN = 10;

    platform::Material* oneMaterial = nullptr;
    std::array<std::unique_ptr<platform::Mesh>, MESH_COUNT> meshes;
    std::array<std::vector<platform::Matrix4>, MESH_COUNT> matrices;

    template <class V>
    void Fields(V& v) {
        v("oneMaterial", oneMaterial);
    }

    void Awake() override;
    void Update() override { Draw(); }
    void Draw();

    // The atlas cell of mesh i: (0, 0), (0, 0.5), (0.5, 0), (1, 0.5).
    static platform::Vector2 CellOffset(int i);
};
