/*
 * Builds, edits and merges triangle meshes and makes the shared primitive shapes. Callers may fill
 * the public arrays directly; the Recalculate methods, Clear and CombineMeshes then end in Touch,
 * which gives the mesh a new version that caches compare to notice a change. Bounds are stored
 * rather than derived on demand, so they stay as they were until RecalculateBounds runs. The
 * builders fill the arrays, mostly through AddQuad or AddFace, and finish with RecalculateBounds.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Registration.h"
#include "platform/render/GraphicsDevice.h"

#include <array>
#include <cmath>

namespace platform {

BLOCKYARD_REGISTER(Mesh);

Mesh::~Mesh() {
    // There may be no current device when a mesh dies, so the pointer is tested first.
    if (auto* device = GraphicsDevice::Current()) device->Forget(this);
}

void Mesh::Touch() {
    // One counter serves every mesh. It is raised before use, so the first version is 1 and 0
    // stays free for "nothing seen yet", as in MeshRenderer's cache.
    static uint64_t next = 0;
    version_ = ++next;
}

void Mesh::OnLoaded() {
    // Normals that do not match the positions in number are rebuilt from the triangles; matching
    // ones are kept as loaded. Bounds are not among the serialized fields, so they are worked out
    // here in either case.
    if (normals.size() != vertices.size()) RecalculateNormals();
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    bounds_ = Bounds();
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
    } else {
        // Starting from the first vertex instead of zero keeps the origin out of the box: points
        // at x = 2 and x = 5 give 2 to 5, not 0 to 5.
        Vector3 lo = vertices[0], hi = vertices[0];
        for (const Vector3& p : vertices) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        bounds_.SetMinMax(lo, hi);
    }
    Touch();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    // Written as i + 2 because size() - 2 would wrap round for fewer than two indices. One or two
    // leftover indices at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Clockwise front faces in a left-handed frame: (b - a) × (c - a) points outward.
        Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // The cross product is not normalised: its length is twice the triangle's area, so larger
        // triangles weigh more. A right triangle with legs 2 and 3 adds a vector of length 6.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals) {
        float len = glm::length(n);
        // A vertex that no usable triangle touches, or whose sum cancels out, has length 0 and
        // gets up instead of a division by zero.
        n = len > 0 ? n / len : Vector3(0, 1, 0);
    }
    Touch();
}

void Mesh::CombineMeshes(const std::vector<CombineInstance>& parts) {
    // The result gathers in locals and replaces the members at the end, so this mesh may itself be
    // one of the parts.
    std::vector<Vector3> v, n;
    std::vector<Vector2> t;
    std::vector<uint32_t> idx;
    for (const CombineInstance& part : parts) {
        if (!part.mesh) continue;
        const Mesh& m = *part.mesh;
        // Each part's indices count from its own first vertex, so they are shifted past those
        // already merged: after a part of 24 vertices, index 3 of the next becomes 27.
        auto base = static_cast<uint32_t>(v.size());
        // The inverse transpose keeps normals perpendicular to their surface under uneven scale.
        // It needs an invertible transform.
        Matrix4 normalMatrix = glm::transpose(glm::inverse(part.transform));
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            v.push_back(Vector3(part.transform * Vector4(m.vertices[i], 1)));
            // Missing normals and texture coordinates get defaults, which keeps all three arrays
            // the same length.
            Vector3 nn = i < m.normals.size() ? Vector3(normalMatrix * Vector4(m.normals[i], 0)) : Vector3(0, 1, 0);
            n.push_back(glm::length(nn) > 0 ? glm::normalize(nn) : nn);
            t.push_back(i < m.uv.size() ? m.uv[i] : Vector2(0));
        }
        for (uint32_t i : m.triangles)
            idx.push_back(base + i);
    }
    vertices = std::move(v);
    normals = std::move(n);
    uv = std::move(t);
    // Colours of the parts are not merged, and the old ones would no longer match the new
    // vertices.
    colors.clear();
    triangles = std::move(idx);
    RecalculateBounds();
}

std::unique_ptr<Mesh> Mesh::Clone() const {
    auto m = std::make_unique<Mesh>();
    m->vertices = vertices;
    m->normals = normals;
    m->uv = uv;
    m->colors = colors;
    m->triangles = triangles;
    m->bounds_ = bounds_;
    // The version is not copied: the clone got its own from the constructor.
    m->SetName(Name());
    return m;
}

namespace {

void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 normal) {
    // Corners in order around the quad, texture coordinates (0, 1), (1, 1), (1, 0), (0, 0); the triangles wind so
    // that cross(b - a, c - a) points along the normal (the front side).
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (const Vector3& p : {a, b, c, d}) {
        m.vertices.push_back(p);
        m.normals.push_back(normal);
    }
    m.uv.insert(m.uv.end(), {Vector2(0, 1), Vector2(1, 1), Vector2(1, 0), Vector2(0, 0)});
    // The corners may run either way round: when their cross product points against the normal,
    // the last two indices of each triangle are swapped.
    if (glm::dot(glm::cross(b - a, c - a), normal) > 0)
        m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else
        m.triangles.insert(m.triangles.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

// A face with its own texture coordinates; the triangles are (d, b, a) and (d, c, b), winding as AddQuad's.
void AddFace(Mesh& m, const std::array<Vector3, 4>& corners, Vector3 normal, const std::array<Vector2, 4>& uv) {
    auto base = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i < 4; ++i) {
        m.vertices.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uv.push_back(uv[i]);
    }
    // Nothing here compares the winding with the normal, so the corner order decides it: for the
    // cube's top face, cross(b - d, a - d) is (0, 1, 0).
    m.triangles.insert(m.triangles.end(), {base + 3, base + 1, base, base + 3, base + 2, base + 1});
}

// The block cube: its faces in the order bottom, left, front, back, right, top, textured from a 2 x 2 face sheet
// with the top (right) and bottom (left) on the upper half, the left and right sides on the lower left quarter and
// the front and back on the lower right.
std::unique_ptr<Mesh> BuildCube() {
    auto m = std::make_unique<Mesh>();
    const float h = 0.5f;
    AddFace(*m, {{{-h, -h, h}, {h, -h, h}, {h, -h, -h}, {-h, -h, -h}}}, {0, -1, 0},
            {{{0.5f, 0.5f}, {0.5f, 1}, {0, 1}, {0, 0.5f}}});
    AddFace(*m, {{{-h, h, -h}, {-h, h, h}, {-h, -h, h}, {-h, -h, -h}}}, {-1, 0, 0},
            {{{0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0.5f, 0}}});
    AddFace(*m, {{{-h, h, h}, {h, h, h}, {h, -h, h}, {-h, -h, h}}}, {0, 0, 1},
            {{{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}}});
    AddFace(*m, {{{h, h, -h}, {-h, h, -h}, {-h, -h, -h}, {h, -h, -h}}}, {0, 0, -1},
            {{{1, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {1, 0}}});
    AddFace(*m, {{{h, h, h}, {h, h, -h}, {h, -h, -h}, {h, -h, h}}}, {1, 0, 0},
            {{{0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {0.5f, 0}}});
    AddFace(*m, {{{-h, h, -h}, {h, h, -h}, {h, h, h}, {-h, h, h}}}, {0, 1, 0},
            {{{0.5f, 1}, {0.5f, 0.5f}, {1, 0.5f}, {1, 1}}});
    m->SetName("Cube");
    m->RecalculateBounds();
    return m;
}

std::unique_ptr<Mesh> BuildQuad() {
    auto m = std::make_unique<Mesh>();
    AddQuad(*m, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, -0.5f, 0}, {0, 0, -1});
    m->SetName("Quad");
    m->RecalculateBounds();
    return m;
}

std::unique_ptr<Mesh> BuildPlane() {
    auto m = std::make_unique<Mesh>();
    AddQuad(*m, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {-5, 0, -5}, {0, 1, 0});
    m->SetName("Plane");
    m->RecalculateBounds();
    return m;
}

std::unique_ptr<Mesh> BuildSphere() {
    auto m = std::make_unique<Mesh>();
    const int rings = 12, segments = 24;
    // Both loops include their end value, giving 13 x 25 = 325 vertices. The last column repeats
    // the first one's positions so that u can run on to 1 at the seam.
    for (int r = 0; r <= rings; ++r) {
        float phi = glm::pi<float>() * r / rings;
        for (int s = 0; s <= segments; ++s) {
            float theta = 2 * glm::pi<float>() * s / segments;
            Vector3 n(std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta));
            m->vertices.push_back(n * 0.5f);
            m->normals.push_back(n);
            m->uv.emplace_back(static_cast<float>(s) / segments, 1 - static_cast<float>(r) / rings);
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // A row is segments + 1 vertices long, and c and d lie one row below a and b: r = 1, s
            // = 2 gives a = 27, b = 28, c = 52, d = 53.
            uint32_t a = r * (segments + 1) + s, b = a + 1, c = a + segments + 1, d = c + 1;
            m->triangles.insert(m->triangles.end(), {a, d, b, a, c, d});
        }
    m->SetName("Sphere");
    m->RecalculateBounds();
    return m;
}

}  // namespace

Mesh* PrimitiveMeshes::Cube() {
    // Built on the first call and owned by the static, so every caller gets the same mesh and sees
    // any change made to it.
    static std::unique_ptr<Mesh> mesh = BuildCube();
    return mesh.get();
}
Mesh* PrimitiveMeshes::Sphere() {
    static std::unique_ptr<Mesh> mesh = BuildSphere();
    return mesh.get();
}
Mesh* PrimitiveMeshes::Quad() {
    static std::unique_ptr<Mesh> mesh = BuildQuad();
    return mesh.get();
}
Mesh* PrimitiveMeshes::Plane() {
    static std::unique_ptr<Mesh> mesh = BuildPlane();
    return mesh.get();
}
Mesh* PrimitiveMeshes::ByName(std::string_view name) {
    if (name == "Cube") return Cube();
    if (name == "Sphere") return Sphere();
    if (name == "Quad") return Quad();
    if (name == "Plane") return Plane();
    return nullptr;
}

}  // namespace platform
