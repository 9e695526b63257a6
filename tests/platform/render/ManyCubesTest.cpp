#include "RenderFixture.h"

#include "platform/render/Texture.h"

#include <cmath>

using namespace platform;

namespace {

// A cube mesh that is not the shared primitive, with unused corners added so it has too many vertices to be drawn
// as numbered copies: the plain instanced way.
std::unique_ptr<Mesh> PaddedCube() {
    auto m = PrimitiveMeshes::Cube()->Clone();
    for (int i = 0; i < 48; ++i) {
        m->vertices.push_back(Vector3(0));
        m->normals.push_back(Vector3(0, 1, 0));
        m->uv.push_back(Vector2(0));
    }
    m->UploadMeshData();
    return m;
}

int DifferingPixels(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(a[i + k] - b[i + k]) > 24) {
                ++n;
                break;
            }
    return n;
}

}  // namespace

// Many copies of the shared cube take the fast paths (three mirrored faces, numbered copies, copies crossing the
// view's edge apart); a copy of the mesh takes copies without mirroring, a padded copy plain instancing. Textured,
// lit and shadowed, from above, below, the side, behind and through an orthographic camera, all three pictures
// must match.
TEST_F(RenderTest, ManyCubesLookTheSameWhicheverWayTheyAreDrawn) {
    ASSERT_TRUE(OpenWindow());
    auto* sunGo = GameObject::Create("Sun");
    sunGo->transform()->SetEulerAngles({50, -30, 0});
    sunGo->AddComponent<Light>();
    RenderSettings::Current().ambientLight = Color(0.3f, 0.3f, 0.3f);
    Texture2D quarters(4, 4);
    quarters.filterMode = FilterMode::Point;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            quarters.SetPixel(
                x, y, x < 2 ? (y < 2 ? Color(1, 0, 0) : Color(0, 1, 0)) : (y < 2 ? Color(0, 0, 1) : Color(1, 1, 0)));
    quarters.Apply();
    Material* textured = MakeMaterial(Color::White(), ShaderKind::Standard);
    textured->mainTexture = &quarters;
    Material* plain = MakeMaterial(Color(0.9f, 0.5f, 0.2f), ShaderKind::Standard);

    std::vector<MeshFilter*> filters;
    for (int i = 0; i < 24; ++i) {
        GameObject* go = MakeCube({(i % 6) * 1.7f - 4.2f, (i % 3) * 0.8f - 0.8f, (i / 6) * 1.7f - 2.5f},
                                  i % 2 ? textured : plain, 1.0f + (i % 4) * 0.1f);
        go->transform()->SetEulerAngles({i * 17.0f, i * 29.0f, i * 7.0f});
        if (i == 5) go->transform()->SetLocalScale({2.5f, 0.6f, 1.2f});
        filters.push_back(go->GetComponent<MeshFilter>());
    }
    auto* ground = GameObject::Create("Ground");
    ground->transform()->SetPosition({0, -2.5f, 0});
    ground->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Plane());
    ground->AddComponent<MeshRenderer>()->SetSharedMaterial(plain);

    Camera* cam = MakeCamera({0, 0, 0});
    struct View {
        Vector3 position, euler;
        bool orthographic;
    };
    const View views[] = {
        {{0, 7, -9}, {35, 0, 0}, false},       // above, in front; copies cross the sides of the view
        {{1, -1.8f, -8}, {-15, 5, 0}, false},  // below the top faces of most cubes
        {{12, 0.5f, 0}, {0, -90, 0}, false},   // from the side, level with the cubes
        {{-2, 5, 9}, {25, 170, 0}, false},     // from behind
        {{0, 10, -10}, {45, 20, 0}, true},     // orthographic
    };
    auto copy = PrimitiveMeshes::Cube()->Clone();
    auto padded = PaddedCube();
    for (const View& v : views) {
        cam->transform()->SetPosition(v.position);
        cam->transform()->SetEulerAngles(v.euler);
        cam->orthographic = v.orthographic;
        cam->orthographicSize = 6;
        std::vector<uint8_t> pictures[3];
        Mesh* meshes[3] = {PrimitiveMeshes::Cube(), copy.get(), padded.get()};
        for (int k = 0; k < 3; ++k) {
            for (MeshFilter* f : filters)
                f->SetSharedMesh(meshes[k]);
            engine.Step(1.0 / 60);
            Frame f = ReadFrame();
            pictures[k] = f.rgba;
        }
        // Edges may fall a pixel apart where a face is split along its other diagonal.
        int allowed = static_cast<int>(pictures[0].size() / 4 / 100);
        EXPECT_LE(DifferingPixels(pictures[0], pictures[1]), allowed) << "mirrored, view at " << v.position.x;
        EXPECT_LE(DifferingPixels(pictures[1], pictures[2]), allowed) << "copies, view at " << v.position.x;
        // The scene is really in the picture: the cubes' colours cover a good share of it.
        int coloured = 0;
        for (size_t i = 0; i + 3 < pictures[0].size(); i += 4)
            if (pictures[0][i] != pictures[0][i + 1] || pictures[0][i + 1] != pictures[0][i + 2]) ++coloured;
        EXPECT_GT(coloured, static_cast<int>(pictures[0].size() / 4 / 10));
    }
}
