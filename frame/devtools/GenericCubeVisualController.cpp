/*
 * Draws small textured cubes scattered around the object. Awake builds the meshes and their
 * placements once, and Draw then submits the same stored matrices every frame, so nothing is
 * allocated or computed per copy while running.
 */
#include "frame/devtools/GenericCubeVisualController.h"

#include "frame/devtools/GenericCubeVisualHelper.h"
#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/render/Graphics.h"

#include <cmath>
#include <span>

BLOCKYARD_REGISTER(GenericCubeVisualController);

namespace {

// Draws points from the cube of side 2 until one falls inside the ball, which keeps the spread
// even. About 52% of the tries succeed.
platform::Vector3 InsideUnitBall() {
    for (;;) {
        platform::Vector3 p(platform::Random::Range(-1.0f, 1.0f), platform::Random::Range(-1.0f, 1.0f),
                            platform::Random::Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

// For i = 3, 1.5 rounds to 2 and gives x = 1, while y is 0.5; for i = 1, 0.5 rounds down to 0.
platform::Vector2 GenericCubeVisualController::CellOffset(int i) {
    // i × 0.5 rounded with halves to the even neighbour.
    return {std::nearbyint(i * 0.5f) * 0.5f, (i % 2) * 0.5f};
}

void GenericCubeVisualController::Awake() {
    // Read once, so moving the object later does not move the copies.
    const platform::Matrix4 placement = transform()->localToWorldMatrix();
    for (int i = 0; i < MESH_COUNT; ++i) {
        meshes[i] = GenericCubeVisualHelper::GenerateCubeMesh({0.5f, 0.5f}, CellOffset(i));
        matrices[i].clear();
        matrices[i].reserve(PREPARED);
        // The matrices apply right to left: shrink to 0.2, shift by up to 5 units, then place
        // relative to the object.
        for (int k = 0; k < PREPARED; ++k)
            matrices[i].push_back(placement * glm::translate(platform::Matrix4(1.0f), InsideUnitBall() * 5.0f) *
                                  glm::scale(platform::Matrix4(1.0f), platform::Vector3(0.2f)));
    }
}

void GenericCubeVisualController::Draw() {
    for (int i = 0; i < MESH_COUNT; ++i)
        if (meshes[i])
            platform::Graphics::DrawMeshInstanced(meshes[i].get(), 0, oneMaterial,
                                                  std::span<const platform::Matrix4>(matrices[i].data(), DRAWN), true,
                                                  true);
}
