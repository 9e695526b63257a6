#include "RenderFixture.h"

#include "TestSupport.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/render/Font.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Sprite.h"

using namespace platform;

namespace {

ParticleSystem* MakeParticles(const char* name, Transform* parent = nullptr) {
    auto* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    auto* ps = go->AddComponent<ParticleSystem>();
    return ps;
}

// Pixels of the frame not of the background colour.
template <class FrameT>
int Lit(const FrameT& f, const Color& background) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Color c = f.At(x, y);
            n += std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 0.3f;
        }
    return n;
}

}  // namespace

// Cheaper quality levels emit a share of each burst, never less than one particle.
TEST_F(RenderTest, QualityLevelSetsTheShareOfEachBurst) {
    const std::vector<std::pair<int, int>> levels{{0, 2}, {1, 4}, {3, 8}, {5, 8}};
    for (const auto& [level, expected] : levels) {
        QualitySettings::SetQualityLevel(level);
        for (const auto& [burst, count] : std::vector<std::pair<int, int>>{{8, expected}, {1, 1}}) {
            ParticleSystem* ps = MakeParticles("Burst");
            ps->main.loop = false;
            ps->emission.rateOverTime = 0;
            ps->emission.burstCount = burst;
            engine.Step(0.02);
            EXPECT_EQ(ps->particleCount(), count) << "level " << level << ", burst " << burst;
            Destroy(ps->gameObject());
        }
    }
    QualitySettings::SetQualityLevel(3);
}

TEST_F(RenderTest, ParticleLifetimeUnderTheManualClock) {
    Random::Seed(7);
    ParticleSystem* ps = MakeParticles("Burst");
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 0;
    ps->emission.burstCount = 5;
    engine.Step(0.1);  // Start of the component: plays on awake, the burst comes out
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isEmitting());
    for (int i = 0; i < 5; ++i)
        engine.Step(0.1);
    // Dead at 0.5 s, but the cycle runs on to its duration.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());
    for (int i = 0; i < 5; ++i)
        engine.Step(0.1);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderTest, ParticleRateLoopingAndEmissionSwitch) {
    ParticleSystem* ps = MakeParticles("Rain");
    ps->main.duration = 1;
    ps->main.startLifetime = 2;
    ps->emission.rateOverTime = 10;
    // Frames of a quarter second: longer ones are cut to the engine's maximum frame time.
    for (int i = 0; i < 4; ++i)
        engine.Step(0.25);
    EXPECT_EQ(ps->particleCount(), 10);
    engine.Step(0.25);  // into the second cycle: a looping system goes on
    engine.Step(0.25);
    EXPECT_EQ(ps->particleCount(), 15);
    ps->emission.enabled = false;
    for (int i = 0; i < 12; ++i)
        engine.Step(0.25);
    // Still playing, but every particle has died: what the pool's watch waits for with looping effects.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
}

TEST_F(RenderTest, StopAndClearReachChildSystems) {
    ParticleSystem* parent = MakeParticles("Effect");
    ParticleSystem* child = MakeParticles("Sparks", parent->transform());
    for (ParticleSystem* ps : {parent, child}) {
        ps->main.startLifetime = 10;
        ps->emission.rateOverTime = 20;
    }
    engine.Step(0.25);
    engine.Step(0.25);
    ASSERT_GT(child->particleCount(), 0);
    parent->Stop(true);
    EXPECT_FALSE(child->isEmitting());
    EXPECT_TRUE(parent->IsAlive(true));  // particles still fly
    int left = child->particleCount();
    engine.Step(0.25);
    EXPECT_EQ(child->particleCount(), left);  // nothing new
    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Clear(true);
    EXPECT_FALSE(parent->IsAlive(true));
    // Restart: stop, clear and play from the beginning, children included.
    parent->Play(true);
    engine.Step(0.25);
    EXPECT_TRUE(child->isEmitting());
    EXPECT_GT(child->particleCount(), 0);
    EXPECT_FLOAT_EQ(child->time(), 0.25f);
}

// A particle with a length scale is drawn as a streak along its motion (rain), one without as a round dot.
TEST_F(RenderTest, StretchedParticleIsAStreakAlongItsMotion) {
    ASSERT_TRUE(OpenWindow());
    Camera* cam = MakeCamera({0, 0, -10});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Black();
    for (const float lengthScale : {0.0f, 0.3f}) {
        SCOPED_TRACE(lengthScale);
        ParticleSystem* ps = MakeParticles("Drop");
        ps->transform()->SetRotation(glm::quat(glm::radians(Vector3(0, 90, 0))));  // flying along +x
        ps->main.loop = false;
        ps->main.startSpeed = 5;
        ps->main.startSize = 0.3f;
        ps->main.startColor = Color::White();
        ps->emission.rateOverTime = 0;
        ps->emission.burstCount = 1;
        ps->shape.angle = 0;
        ps->shape.radius = 0;
        ps->particleRenderer.lengthScale = lengthScale;
        engine.Step(0.02);
        ASSERT_EQ(ps->particleCount(), 1);
        Frame f = ReadFrame();
        int minX = f.width, maxX = -1, minY = f.height, maxY = -1;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (f.At(x, y).r > 0.3f) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        ASSERT_GE(maxX, 0) << "drawn";
        const int wide = maxX - minX + 1, tall = maxY - minY + 1;
        if (lengthScale > 0)
            EXPECT_GE(wide, 3 * tall) << wide << " x " << tall;
        else
            EXPECT_LE(std::abs(wide - tall), 1) << wide << " x " << tall;
        Destroy(ps->gameObject());
        engine.Step(0.02);
    }
}

TEST_F(RenderTest, WorldSpriteDrawsItsSquare) {
    ASSERT_TRUE(OpenWindow());
    Camera* cam = MakeCamera({0, 0, -10});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Black();
    Sprite square;
    square.rect = {0, 0, 100, 100};
    auto* s = GameObject::Create("Sprite");
    s->transform()->SetPosition({-1.5f, 2, 0});
    auto* sr = s->AddComponent<SpriteRenderer>();
    sr->sprite = &square;
    sr->color = Color(0, 1, 0);
    engine.Step(1.0 / 60);
    Frame f = ReadFrame();
    // 90 × 160 frame; 10 m away at 60° the view is 11.5 m tall, so a metre is about 13.9 pixels.
    ExpectColorNear(f.At(45 - 21, 80 - 28), Color(0, 1, 0));  // the sprite, a metre square
    ExpectColorNear(f.At(45 - 21, 80 - 12), Color::Black());
}

// The ribbon's triangles, as the renderer gets them: across the line as the camera sees it, as wide as the curve
// says at each end, coloured from start to end.
TEST_F(RenderTest, LineRibbonFollowsTheWidthCurveAndColours) {
    Camera* cam = MakeCamera({0, 0, -10});
    auto* l = GameObject::Create("Line")->AddComponent<LineRenderer>();
    Vector3 points[] = {{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}};
    l->SetPositions(points);
    l->SetWidth(0.2f, 1.0f);
    l->startColor = Color(1, 0, 0);
    l->endColor = Color(0, 0, 1);
    l->SetSharedMaterial(MakeMaterial(Color::White()));
    RenderFrame frame;
    l->Collect(frame, *cam);
    ASSERT_EQ(frame.dynamic.size(), 1u);
    ASSERT_EQ(frame.vertices.size(), 12u);  // two segments of two triangles
    auto spanAt = [&](float x) {
        float lo = 1e9f, hi = -1e9f;
        for (const DynamicVertex& v : frame.vertices)
            if (std::abs(v.position.x - x) < 1e-4f) {
                lo = std::min(lo, v.position.y);
                hi = std::max(hi, v.position.y);
                EXPECT_NEAR(v.position.z, 0, 1e-5f);
            }
        return hi - lo;
    };
    EXPECT_NEAR(spanAt(-2), 0.2f, 1e-4f);
    EXPECT_NEAR(spanAt(0), 0.6f, 1e-4f);
    EXPECT_NEAR(spanAt(2), 1.0f, 1e-4f);
    EXPECT_EQ(frame.vertices[0].color, Color(1, 0, 0));
    EXPECT_EQ(frame.vertices[1].color, Color(0.5f, 0, 0.5f));
    EXPECT_FALSE(frame.dynamic[0].transparent);  // an opaque material draws an opaque line
    // Out of range: logged, nothing changes.
    LogCapture log;
    l->SetPosition(7, {9, 9, 9});
    EXPECT_EQ(l->GetPosition(7), Vector3(0));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(l->GetPosition(2), Vector3(2, 0, 0));
}

TEST_F(RenderTest, TextMeshWithAMissingFontDrawsBoxes) {
    testing_support::ScopedGameFolders folders;
    ASSERT_TRUE(OpenWindow());
    Camera* cam = MakeCamera({0, 0, -10});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::Black();
    LogCapture log;
    auto* t = GameObject::Create("Label")->AddComponent<TextMesh>();
    t->text = "HI";
    t->font = "Fonts/Missing.ttf";
    t->anchor = TextAnchor::MiddleCenter;
    t->fontSize = 20;
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // once, not every frame
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing.ttf"));
    Frame f = ReadFrame();
    EXPECT_GT(Lit(f, Color::Black()), 30);
    // The same text in the real font draws too, and differently.
    t->font = "";
    engine.Step(1.0 / 60);
    Frame real = ReadFrame();
    EXPECT_GT(Lit(real, Color::Black()), 30);
    EXPECT_NE(real.rgba, f.rgba);
}
