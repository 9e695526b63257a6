#include "RenderFixture.h"

#include "TestSupport.h"

#include "platform/core/Log.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/Texture.h"
#include "platform/render/UiAtlas.h"
#include "platform/render/UiPass.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiSystem.h"

#include <map>

using namespace platform;

namespace {

constexpr int kW = 180, kH = 320;

bool IsNear(const Color& c, const Color& want, float tolerance = 0.06f) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

}  // namespace

// A canvas of one unit a pixel over a black world, with helpers in screen pixels (y up).
class UiPassTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        ASSERT_TRUE(OpenWindow(kW, kH));
        UiPass::Install(UiSystem::Get());
        Camera* cam = MakeCamera({0, 0, -10});
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color::Black();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        rounded.shape = "rounded";
    }
    // An element by its bottom-left corner and size in screen pixels.
    GameObject* Element(const char* name, GameObject* parent, UiRect r) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->sizeDelta = {r.width, r.height};
        Vector2 parentCorner = parent == canvas ? Vector2(0) : placed[parent];
        rt->SetAnchoredPosition({r.x - parentCorner.x, r.y - parentCorner.y});
        placed[go] = {r.x, r.y};
        return go;
    }
    Image* MakeImage(const char* name, GameObject* parent, UiRect r, Color c, Sprite* sprite = nullptr) {
        auto* image = Element(name, parent, r)->AddComponent<Image>();
        image->SetColor(c);
        image->sprite = sprite;
        return image;
    }
    Text* MakeText(const char* name, GameObject* parent, UiRect r, const std::string& text, float size) {
        auto* t = Element(name, parent, r)->AddComponent<Text>();
        t->SetText(text);
        t->fontSize = size;
        t->alignment = TextAnchor::MiddleLeft;
        t->wrap = false;
        return t;
    }
    // Screen point (y up) to the frame's pixel.
    Color Pixel(const Frame& f, float x, float y) const {
        return f.At(static_cast<int>(x), kH - 1 - static_cast<int>(y));
    }
    // Pixels of a screen rectangle close to a colour.
    int Count(const Frame& f, UiRect r, Color want, float tolerance = 0.12f) const {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x)
                n += IsNear(Pixel(f, static_cast<float>(x), static_cast<float>(y)), want, tolerance) ? 1 : 0;
        return n;
    }

    GameObject* canvas = nullptr;
    std::map<GameObject*, Vector2> placed;  // bottom-left corners on screen
    Sprite rounded;
};

TEST_F(UiPassTest, SamplePanelDrawsImageBarButtonAndRichText) {
    MakeCube({0, 0, 30}, MakeMaterial(Color(1, 0, 0)), 40);  // the world fills the view in red
    const Color panelColor(0.1f, 0.2f, 0.5f);
    Image* panel = MakeImage("Panel", canvas, {10, 10, 160, 300}, panelColor, &rounded);
    GameObject* p = panel->gameObject();
    Image* bar = MakeImage("Bar", p, {30, 250, 120, 20}, Color(1, 0.8f, 0));
    bar->type = ImageType::Filled;
    bar->SetFillAmount(0.25f);
    Image* gray = MakeImage("Gray", p, {30, 200, 40, 30}, Color(1, 0, 0));
    gray->material = "UI/Grayscale";
    Image* buttonImage = MakeImage("Button", p, {30, 40, 120, 50}, Color(0.1f, 0.7f, 0.2f), &rounded);
    buttonImage->gameObject()->AddComponent<Button>();
    Text* label = MakeText("Label", buttonImage->gameObject(), {60, 40, 90, 50}, "OK", 28);
    label->SetColor(Color::White());
    MakeText("Rich", p, {20, 120, 150, 40}, "<color=#ffff00>Gold</color> <b>12</b>", 24);
    engine.Step(1.0 / 60);
    Frame f = ReadFrame();

    // The world shows around the panel; the rounded corner lets it through at the very corner.
    EXPECT_TRUE(IsNear(Pixel(f, 4, 160), Color(1, 0, 0)));
    EXPECT_TRUE(IsNear(Pixel(f, 10.5f, 309.5f), Color(1, 0, 0), 0.25f));
    EXPECT_TRUE(IsNear(Pixel(f, 90, 180), panelColor));
    // The bar is filled over its first quarter only.
    EXPECT_TRUE(IsNear(Pixel(f, 40, 260), Color(1, 0.8f, 0)));
    EXPECT_TRUE(IsNear(Pixel(f, 120, 260), panelColor));
    // The grayscale material turns red into its luminance.
    Color g = Pixel(f, 50, 215);
    EXPECT_NEAR(g.r, 0.299f, 0.03f);
    EXPECT_NEAR(g.g, g.r, 0.01f);
    EXPECT_NEAR(g.b, g.r, 0.01f);
    // The button, with its white label in the right half and none in the left.
    EXPECT_TRUE(IsNear(Pixel(f, 35, 65), Color(0.1f, 0.7f, 0.2f)));
    EXPECT_GT(Count(f, {60, 40, 90, 50}, Color::White()), 40);
    EXPECT_EQ(Count(f, {32, 42, 26, 46}, Color::White()), 0);
    // Rich text: yellow letters, then white ones.
    EXPECT_GT(Count(f, {20, 120, 70, 40}, Color(1, 1, 0)), 40);
    EXPECT_GT(Count(f, {90, 120, 70, 40}, Color::White()), 20);
    // The world cube, then the interface: shapes and glyphs share an atlas, so only the grayscale image, drawn
    // with its own material between them, splits it in three.
    EXPECT_EQ(RenderSystem::Get().drawCallsLastFrame(), 4);
}

TEST_F(UiPassTest, TextIsDrawnWhereTheLayoutMeasuresIt) {
    Text* t = MakeText("Text", canvas, {20, 100, 150, 60}, "Wide words", 24);
    engine.Step(1.0 / 60);
    float width = t->Layout(0, UiSystem::Get().Font())[0].width;
    Frame f = ReadFrame();
    int rightmost = -1, leftmost = kW;
    for (int y = 100; y < 160; ++y)
        for (int x = 0; x < kW; ++x)
            if (Pixel(f, static_cast<float>(x), static_cast<float>(y)).r > 0.5f) {
                rightmost = std::max(rightmost, x);
                leftmost = std::min(leftmost, x);
            }
    // Glyphs sit inside their advances: the ink ends just short of the measured width.
    EXPECT_NEAR(leftmost, 20, 3);
    EXPECT_NEAR(rightmost, 20 + width, 4);
    EXPECT_GT(width, 90);  // the real font, not the default estimate of 0.6 em a letter
    EXPECT_LT(width, 0.6f * 24 * 10);
}

// A colour tag changes the colour and takes no room: the tagged line measures and draws as wide as the plain one,
// left-aligned and centred, and a tag at a line's wrap leaves no space at its end.
TEST_F(UiPassTest, AColourTagTakesNoRoomInTheLineOrOnScreen) {
    const auto font = [] { return std::cref(UiSystem::Get().Font()); };
    struct Case {
        const char* plain;
        const char* tagged;
        TextAnchor alignment;
    };
    int row = 0;
    std::vector<std::pair<Text*, Text*>> pairs;
    for (const Case& c : {Case{"Speed 100%", "Speed <color=#22B1C3>100%</color>", TextAnchor::MiddleLeft},
                          Case{"Bring STONE", "Bring <color=#b24ac8>STONE</color>", TextAnchor::MiddleCenter}}) {
        Text* plain = MakeText("Plain", canvas, {10, 270.0f - row * 80, 160, 36}, c.plain, 24);
        Text* tagged = MakeText("Tagged", canvas, {10, 230.0f - row * 80, 160, 36}, c.tagged, 24);
        plain->alignment = tagged->alignment = c.alignment;
        pairs.emplace_back(plain, tagged);
        ++row;
        EXPECT_FLOAT_EQ(tagged->Layout(0, font())[0].width, plain->Layout(0, font())[0].width) << c.tagged;
    }
    // Wrapped after the first word: the line ends at the word, tag or none.
    Text* wrapped = MakeText("Wrapped", canvas, {10, 20, 80, 60}, "Bring <color=#b24ac8>PLANKS</color>", 24);
    wrapped->wrap = true;
    Text* wrappedPlain = MakeText("WrappedPlain", canvas, {10, 20, 80, 60}, "Bring PLANKS", 24);
    wrappedPlain->wrap = true;
    const auto lines = wrapped->Layout(80, font()), plainLines = wrappedPlain->Layout(80, font());
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(plainLines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, plainLines[0].width) << "no space left at the end of the first line";
    wrapped->gameObject()->SetActive(false);
    wrappedPlain->gameObject()->SetActive(false);

    engine.Step(1.0 / 60);
    Frame f = ReadFrame();
    const auto ink = [&](Text* t) {
        const UiRect r = t->rectTransform()->ScreenRect();
        int left = kW, right = -1;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y)
            for (int x = 0; x < kW; ++x) {
                const Color c = Pixel(f, static_cast<float>(x), static_cast<float>(y));
                if (std::max({c.r, c.g, c.b}) > 0.4f) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return std::pair{left, right};
    };
    for (auto [plain, tagged] : pairs) {
        SCOPED_TRACE(tagged->text());
        const auto [plainLeft, plainRight] = ink(plain);
        const auto [taggedLeft, taggedRight] = ink(tagged);
        ASSERT_LT(plainLeft, plainRight);
        EXPECT_NEAR(taggedLeft, plainLeft, 1);
        EXPECT_NEAR(taggedRight, plainRight, 1);
    }
}

TEST_F(UiPassTest, RawImageShowsARenderTexture) {
    RenderTexture preview(32, 32);
    auto* previewCam = GameObject::Create("Preview");
    previewCam->transform()->SetPosition({0, 100, -10});
    auto* pc = previewCam->AddComponent<Camera>();
    pc->targetTexture = &preview;
    pc->clearFlags = CameraClearFlags::SolidColor;
    pc->backgroundColor = Color(0, 0, 1);
    pc->depth = -1;
    auto* raw = Element("Raw", canvas, {50, 50, 60, 60})->AddComponent<RawImage>();
    raw->SetTexture(&preview);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    Frame f = ReadFrame();
    EXPECT_TRUE(IsNear(Pixel(f, 80, 80), Color(0, 0, 1)));
    EXPECT_TRUE(IsNear(Pixel(f, 20, 20), Color::Black()));
    GraphicsDevice::Current()->Forget(&preview);
}

// A raw image's own material moves and scales its texture (repeating past the edges) and tints it.
TEST_F(UiPassTest, RawImageMaterialOffsetsScalesAndTintsItsTexture) {
    Texture2D stripes(2, 1);
    stripes.SetPixel(0, 0, Color(1, 0, 0));
    stripes.SetPixel(1, 0, Color(0, 1, 0));
    stripes.filterMode = FilterMode::Point;
    stripes.Apply();
    Material own(ShaderKind::Unlit);
    auto* raw = Element("Raw", canvas, {40, 100, 80, 40})->AddComponent<RawImage>();
    raw->SetTexture(&stripes);
    raw->materialAsset = &own;
    const Color red(1, 0, 0), green(0, 1, 0), darkRed(0.5f, 0, 0);
    struct Case {
        Vector2 offset, scale;
        Color tint;
        Color quarters[4];  // colours at the image's four quarters, left to right
    };
    for (const Case& c : {Case{{0, 0}, {1, 1}, Color::White(), {red, red, green, green}},
                          Case{{0.5f, 0}, {1, 1}, Color::White(), {green, green, red, red}},
                          Case{{0.75f, 0}, {1, 1}, Color::White(), {green, red, red, green}},
                          Case{{-3.5f, 0}, {1, 1}, Color::White(), {green, green, red, red}},
                          Case{{0, 0}, {2, 1}, Color::White(), {red, green, red, green}},
                          Case{{0, 0}, {1, 1}, Color(0.5f, 1, 1), {darkRed, darkRed, green, green}}}) {
        own.mainTextureOffset = c.offset;
        own.mainTextureScale = c.scale;
        own.color = c.tint;
        engine.Step(1.0 / 60);
        Frame f = ReadFrame();
        for (int q = 0; q < 4; ++q) {
            Color at = Pixel(f, 40 + 20 * q + 10.5f, 120);
            EXPECT_TRUE(IsNear(at, c.quarters[q])) << "offset " << c.offset.x << " scale " << c.scale.x << " quarter "
                                                   << q << ": " << at.r << " " << at.g << " " << at.b;
        }
    }
    // Without the material the image is drawn as it is.
    raw->materialAsset = nullptr;
    engine.Step(1.0 / 60);
    EXPECT_TRUE(IsNear(Pixel(ReadFrame(), 50.5f, 120), red));
    GraphicsDevice::Current()->Forget(&stripes);
}

TEST(FontTest, AMissingFontIsAPlaceholderOfBoxes) {
    LogCapture log;
    auto font = Font::Load("/nonexistent/NoSuch.ttf");
    EXPECT_TRUE(font->isPlaceholder());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent/NoSuch.ttf"));
    const Font::Glyph& a = font->GetGlyph('A', 20);
    EXPECT_GT(a.size.x, 0);
    EXPECT_GT(a.size.y, 0);
    EXPECT_EQ(font->GetGlyph(' ', 20).size.x, 0);
    EXPECT_GT(font->Advance('A', 20), 0);
}

TEST(FontTest, Utf8DecodesAndSurvivesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<uint32_t> codepoints;
    };
    for (const Case& c :
         {Case{"Ab", {'A', 'b'}}, Case{"\xC3\xA9\xE2\x82\xAC", {0xE9, 0x20AC}}, Case{"\xF0\x9F\x98\x80", {0x1F600}},
          Case{"a\xC3", {'a', 0xFFFD}}, Case{"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}}})
        EXPECT_EQ(DecodeUtf8(c.text), c.codepoints) << c.text;
}

TEST(SpriteTexturesTest, FilesShapesAndMissingPictures) {
    testing_support::ScopedGameFolders folders;
    Engine engine;
    // A 4 × 2 picture: the sprite covers its right half.
    std::vector<uint8_t> rgba(4 * 2 * 4, 255);
    ASSERT_TRUE(ScreenCapture::WritePng(folders.resources.File("Sprites/pic.png"), 4, 2, rgba));
    Sprite half;
    half.texture = "Sprites/pic.png";
    half.rect = {2, 0, 2, 2};
    SpriteTextures::Source s = SpriteTextures::For(&half);
    ASSERT_NE(s.texture, nullptr);
    EXPECT_EQ(s.texture->width(), 4);
    EXPECT_EQ(s.uv, Vector4(0.5f, 0, 1, 1));
    // Shapes and plain colour share the interface's atlas.
    Sprite circle;
    circle.shape = "circle";
    EXPECT_EQ(SpriteTextures::For(&circle).texture, UiAtlas::Get().texture());
    EXPECT_EQ(SpriteTextures::For(nullptr).texture, UiAtlas::Get().texture());
    EXPECT_NE(SpriteTextures::For(&circle).uv, SpriteTextures::For(nullptr).uv);
    // A missing picture or an unknown shape is logged and still drawn.
    LogCapture log;
    Sprite missing;
    missing.texture = "Sprites/none.png";
    EXPECT_TRUE(SpriteTextures::For(&missing).texture->isPlaceholder());
    Sprite odd;
    odd.shape = "hexagon";
    EXPECT_EQ(SpriteTextures::For(&odd).uv, SpriteTextures::For(nullptr).uv);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}
