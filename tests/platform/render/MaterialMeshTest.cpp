/*
 * Checks the data behind drawing: materials and their per-renderer copies, mesh bounds, normals
 * and combining, and textures loaded from files. Most checks read objects directly; only the
 * placeholder test opens a window and inspects a rendered frame. Shader globals and the resource
 * root are shared by the whole program, so the tests that change them put them back at the end.
 */
#include "RenderFixture.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Texture.h"

#include <filesystem>
#include <fstream>

using namespace platform;

TEST_F(RenderTest, RendererMaterialIsAnOwnCopyAndSlotsCanBeReplaced) {
    Material* shared = MakeMaterial(Color::Red());
    shared->SetName("Shared");
    GameObject* a = MakeCube({0, 0, 0}, shared);
    GameObject* b = MakeCube({0, 0, 0}, shared);
    auto* ra = a->GetComponent<MeshRenderer>();
    auto* rb = b->GetComponent<MeshRenderer>();
    // The first call to material() clones the shared material and puts the clone in this
    // renderer's slot. Later calls return that same clone, so changes to it reach neither the
    // shared material nor the other cube.
    Material* own = ra->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "Shared (Instance)");
    EXPECT_EQ(ra->material(), own);  // made once
    own->color = Color::Blue();
    own->SetFloat("_OutlineWidth", 2);
    EXPECT_EQ(shared->color, Color::Red());
    EXPECT_FALSE(shared->HasProperty("_OutlineWidth"));
    EXPECT_EQ(rb->sharedMaterial(), shared);
    // A list with one slot replaced, then put back.
    Material* extra = MakeMaterial(Color::Green());
    // This list is a copy, so editing it changes nothing on the renderer until SetSharedMaterials
    // is called.
    std::vector<Material*> list = rb->sharedMaterials();
    list.push_back(extra);
    rb->SetSharedMaterials(list);
    ASSERT_EQ(rb->sharedMaterials().size(), 2u);
    list.erase(list.begin() + 1);
    rb->SetSharedMaterials(list);
    EXPECT_EQ(rb->sharedMaterials(), std::vector<Material*>{shared});
    // Texture offsets by property name, and global shader values.
    own->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    EXPECT_EQ(own->mainTextureOffset, Vector2(0.5f, 0.25f));
    Shader::SetGlobalFloat("_globalWidthScale", 1);
    EXPECT_EQ(Shader::GetGlobalFloat("_globalWidthScale"), 1);
    Shader::ClearGlobals();
}

TEST_F(RenderTest, MeshesRecomputeBoundsNormalsAndCombine) {
    Mesh* cube = PrimitiveMeshes::Cube();
    EXPECT_EQ(cube->vertexCount(), 24);
    EXPECT_EQ(cube->bounds().size(), Vector3(1));
    // The cube's own winding gives back its face normals.
    auto copy = cube->Clone();
    // Each face has four vertices of its own, 24 in all, so no normal is averaged across an edge.
    // Working on a clone leaves the shared primitive untouched.
    copy->RecalculateNormals();
    for (size_t i = 0; i < copy->normals.size(); ++i)
        EXPECT_NEAR(glm::dot(copy->normals[i], cube->normals[i]), 1, 1e-5f) << i;
    Mesh combined;
    combined.CombineMeshes({{cube, glm::translate(Matrix4(1), Vector3(10, 0, 0))}, {cube, Matrix4(1)}});
    EXPECT_EQ(combined.vertexCount(), 48);
    EXPECT_EQ(combined.triangles.size(), 72u);
    EXPECT_EQ(combined.triangles[36], cube->triangles[0] + 24u);  // the second part's indices are shifted
    // The moved cube spans x from 9.5 to 10.5 and the other from -0.5 to 0.5, so the combined
    // bounds must enclose both.
    EXPECT_NEAR(combined.bounds().min().x, -0.5f, 1e-6f);
    EXPECT_NEAR(combined.bounds().max().x, 10.5f, 1e-6f);
}

TEST_F(RenderTest, MissingTextureIsLoggedAndDrawsThePlaceholder) {
    LogCapture log;
    Texture2D tex;
    EXPECT_FALSE(tex.LoadFromFile("/nonexistent/atlas.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't read texture"));
    EXPECT_TRUE(tex.isPlaceholder());
    EXPECT_EQ(tex.GetPixel(0, 0), Color::Black());
    // Pixels 0 and 4 lie in differently coloured squares of the checker.
    EXPECT_EQ(tex.GetPixel(4, 0), Color(1, 0, 1));
    // It still draws: a textured unlit cube filling the view shows the checker.
    ASSERT_TRUE(OpenWindow(64, 64));
    MakeCamera({0, 0, -1.6f});
    Material* m = MakeMaterial(Color::White());
    m->mainTexture = &tex;
    m->mainTextureScale = Vector2(2, 2);  // a face of the cube covers a quarter of its texture (the face sheet)
    MakeCube({0, 0, 0}, m, 2);
    engine.Step(0.016);
    Frame f = ReadFrame();
    bool magenta = false, black = false;
    // Takes 16 samples along the middle row. Either colour alone could come from a plain fill or
    // an empty frame, so both have to turn up.
    for (int x = 0; x < 64; x += 4) {
        Color c = f.At(x, 32);
        magenta |= c.r > 0.9f && c.g < 0.1f && c.b > 0.9f;
        black |= c.r < 0.1f && c.g < 0.1f && c.b < 0.1f;
    }
    EXPECT_TRUE(magenta && black);
}

TEST_F(RenderTest, TexturesLoadFromPngAssets) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("blockyard-render-tex-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Textures");
    std::vector<uint8_t> rgba{255, 0, 0, 255, 0, 255, 0, 255};  // top row: red, green
    ASSERT_TRUE(ScreenCapture::WritePng((dir / "Textures/two.png").string(), 2, 1, rgba));
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it. The path inside is relative to the resource root, and Load is given
    // the asset's name without .json.
    std::ofstream(dir / "Textures/Two.json") << R"({"type": "Texture2D", "fields": {"file": "Textures/two.png"}})";
    std::string oldRoot = Resources::Root();
    Resources::SetRoot(dir.string());
    auto* tex = Resources::Load<Texture2D>("Textures/Two");
    ASSERT_NE(tex, nullptr);
    EXPECT_FALSE(tex->isPlaceholder());
    EXPECT_EQ(tex->width(), 2);
    // The second pixel is bytes 4 to 7 of the array, which are green. With a single row the result
    // does not depend on which way up the image is stored.
    EXPECT_EQ(tex->GetPixel(1, 0), Color(0, 1, 0));
    Resources::SetRoot(oldRoot);
    fs::remove_all(dir);
}
