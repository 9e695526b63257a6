#include "platform/render/RenderFixture.h"

#include "economy/things/Outline.h"
#include "platform/core/Resources.h"

#include <string>

using namespace platform;

namespace {

const Color kRed(1, 0, 0), kBlue(0, 0, 1), kGreen(0, 1, 0), kBlack(0, 0, 0);

bool IsNear(const Color& c, const Color& want) {
    return std::abs(c.r - want.r) <= 0.06f && std::abs(c.g - want.g) <= 0.06f && std::abs(c.b - want.b) <= 0.06f;
}

std::string Describe(const Color& c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

}  // namespace

// An unlit red cube straight ahead of the camera on black (its front face spans about pixels 30 to 60 of row 80),
// with the game's outline materials.
class OutlineRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(OpenWindow());
        Resources::Add("Materials/OutlineMask", std::make_unique<Material>(ShaderKind::OutlineMask));
        Resources::Add("Materials/OutlineFill", std::make_unique<Material>(ShaderKind::OutlineFill));
        Outline::Init();
        Camera* cam = MakeCamera({0, 0, -5});
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = kBlack;
        cube = MakeCube({0, 0, 0}, MakeMaterial(kRed));
    }
    void TearDown() override {
        Shader::ClearGlobals();
        RenderTest::TearDown();
    }
    Outline* AddOutline(Outline::Mode mode, float width) {
        auto* outline = cube->AddComponent<Outline>();
        outline->outlineMode = mode;
        outline->outlineColor = kGreen;
        outline->outlineWidth = width;
        return outline;
    }
    // The outline materials go on at the end of the first frame and draw from the next.
    Frame Render() {
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        return ReadFrame();
    }

    GameObject* cube = nullptr;
};

TEST_F(OutlineRenderTest, AnOutlinedCubeShowsTheColourJustOutsideItsSilhouette) {
    Outline* outline = AddOutline(Outline::Mode::OutlineAll, 4);
    Frame f = Render();
    EXPECT_TRUE(IsNear(f.At(45, 80), kRed)) << "the cube itself";
    for (auto [x, y] : {std::pair{62, 80}, {28, 80}, {45, 63}, {45, 97}})
        EXPECT_TRUE(IsNear(f.At(x, y), kGreen)) << x << "," << y << ": " << Describe(f.At(x, y));
    EXPECT_TRUE(IsNear(f.At(70, 80), kBlack)) << "no farther than its width";

    // A wider outline reaches farther; the global scale widens every outline.
    Outline::SetGlobalWidthScale(3);
    f = Render();
    EXPECT_TRUE(IsNear(f.At(68, 80), kGreen)) << Describe(f.At(68, 80));

    // Disabled, the outline draws nothing at all.
    outline->SetEnabled(false);
    f = Render();
    EXPECT_TRUE(IsNear(f.At(62, 80), kBlack)) << Describe(f.At(62, 80));
    EXPECT_TRUE(IsNear(f.At(45, 80), kRed));
}

// A blue wall in front of the cube's left part (pixels 1 to 41) shows what each mode draws: around the visible
// part, around the hidden part, and over the hidden part itself.
TEST_F(OutlineRenderTest, ModesDrawAroundAndOverTheVisibleAndHiddenParts) {
    MakeCube({-0.6f, 0, -1.5f}, MakeMaterial(kBlue))->transform()->SetLocalScale({1, 3, 0.2f});
    struct Case {
        Outline::Mode mode;
        Color visibleRim, hiddenRim, hiddenPart;
    };
    for (const Case& c : {Case{Outline::Mode::OutlineAll, kGreen, kGreen, kBlue},
                          Case{Outline::Mode::OutlineVisible, kGreen, kBlue, kBlue},
                          Case{Outline::Mode::OutlineHidden, kBlack, kGreen, kBlue},
                          Case{Outline::Mode::OutlineAndSilhouette, kGreen, kGreen, kGreen},
                          Case{Outline::Mode::SilhouetteOnly, kBlack, kBlue, kGreen}}) {
        Outline* outline = AddOutline(c.mode, 4);
        Frame f = Render();
        std::string mode = std::to_string(static_cast<int>(c.mode));
        EXPECT_TRUE(IsNear(f.At(50, 80), kRed)) << mode << " visible part: " << Describe(f.At(50, 80));
        EXPECT_TRUE(IsNear(f.At(62, 80), c.visibleRim)) << mode << " visible rim: " << Describe(f.At(62, 80));
        EXPECT_TRUE(IsNear(f.At(28, 80), c.hiddenRim)) << mode << " hidden rim: " << Describe(f.At(28, 80));
        EXPECT_TRUE(IsNear(f.At(35, 80), c.hiddenPart)) << mode << " hidden part: " << Describe(f.At(35, 80));
        EXPECT_TRUE(IsNear(f.At(10, 80), kBlue)) << mode << " the wall away from the cube";
        DestroyImmediate(outline);
    }
}
