/*
 * Computes corner occlusion from neighbouring blocks and packs it into two floats; both Level
 * overloads share the same face and corner numbering.
 */
#include "platform/render/CubeOcclusion.h"

#include <cstdint>

namespace platform {

namespace {

struct FaceAxes {
    glm::ivec3 normal, a, b;
};
// The order must match the face numbering in the header.
constexpr FaceAxes kFaces[6] = {
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},  {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
};

}  // namespace

int CubeOcclusion::Level(const Solid& solid, int face, int corner) {
    const FaceAxes& f = kFaces[face];
    const glm::ivec3 a = f.a * ((corner & 1) ? 1 : -1), b = f.b * ((corner & 2) ? 1 : -1);
    auto at = [&](const glm::ivec3& d) { return solid(d.x, d.y, d.z) ? 1 : 0; };
    const int side1 = at(f.normal + a), side2 = at(f.normal + b);
    // Two side blocks hide the diagonal one, so it isn't asked for; one side plus the diagonal
    // gives 2.
    if (side1 && side2) return 3;
    return side1 + side2 + at(f.normal + a + b);
}

Vector4 CubeOcclusion::Pack(const Solid& solid) {
    uint32_t words[2] = {0, 0};
    // Slot 13 (face 3, corner 1) lands in the second word at bits 2 and 3.
    for (int slot = 0; slot < 24; ++slot)
        words[slot / 12] |= static_cast<uint32_t>(Level(solid, slot / 4, slot % 4)) << (2 * (slot % 12));
    // Twelve levels take 24 bits, which a float still holds exactly.
    return {static_cast<float>(words[0]), static_cast<float>(words[1]), 0, 0};
}

int CubeOcclusion::Level(const Vector4& packed, int face, int corner) {
    const int slot = face * 4 + corner;
    const auto word = static_cast<uint32_t>(slot < 12 ? packed.x : packed.y);
    return static_cast<int>((word >> (2 * (slot % 12))) & 3u);
}

}  // namespace platform
