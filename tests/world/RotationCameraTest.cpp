#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "world/cameras/RotationCamera.h"
#include "world/cameras/RotationCameraSettings.h"

namespace {

using platform::InputEvent;
using platform::Vector2;
using platform::Vector3;
using Mode = RotationCamera::RotationMode;

constexpr int W = 1000;
constexpr int H = 2000;
constexpr int WALL_LAYER = 8;

// The main camera 10 behind the origin, looking at it along +z, orbiting it; a wall across the view at z 5 that
// presses hit when the mask has its layer.
class RotationCameraTest : public ::testing::Test {
protected:
    static constexpr float DT = 0.02f;
    void SetUp() override {
        engine.GetOrAddSystem<platform::InputSystem>();
        platform::Screen::SetResolution(W, H);
        settings.screenInnerEdge = {0.1f, 0.1f};
        settings.screenOuterEdge = {0.9f, 0.9f};
        settings.rotationSpeed = {60, 30};
        settings.clampRotationX = {-10, 40};
        auto* wall = platform::GameObject::Create("Wall");
        wall->SetLayer(WALL_LAYER);
        wall->transform()->SetPosition({0, 0, 5});
        wall->AddComponent<platform::BoxCollider>()->SetSize({100, 100, 1});
        auto* go = platform::GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, -10});
        go->AddComponent<platform::Camera>();
        cam = go->AddComponent<RotationCamera>();
        cam->rotationCameraSettings = &settings;
        go->SetActive(true);
        cam->StopUpdateCamera = false;
        engine.Step(DT);
    }
    void Touch(InputEvent::Type type, Vector2 at, int finger = 1) {
        platform::Input::Queue({type, platform::KeyCode::None, finger, at});
        engine.Step(DT);
    }
    // A finger down at the point, dragged by the offset in steps, and held there.
    void Drag(Vector2 from, Vector2 by, int steps = 5) {
        Touch(InputEvent::Type::TouchDown, from);
        for (int i = 1; i <= steps; ++i)
            Touch(InputEvent::Type::TouchMove, from + by * (static_cast<float>(i) / steps));
    }
    float Yaw() const { return platform::EulerAngles(cam->transform()->rotation()).y; }
    float Pitch() const {
        const float x = platform::EulerAngles(cam->transform()->rotation()).x;
        return x > 180 ? x - 360 : x;
    }
    float Distance() const { return glm::length(cam->transform()->position()); }

    platform::Engine engine;
    RotationCameraSettings settings;
    RotationCamera* cam = nullptr;
};

// A fifth of the screen dragged to the right turns 60 degrees (300 per screen) round the point, at the same
// distance; however far the drag goes up or down, the pitch stays in its bounds.
TEST_F(RotationCameraTest, DragTurnsRoundThePointWithinThePitchBounds) {
    Drag({300, 1000}, {200, 0});
    EXPECT_NEAR(Yaw(), 60, 0.5f);
    EXPECT_NEAR(Distance(), 10, 0.01f);
    EXPECT_NEAR(glm::dot(cam->transform()->forward(), -glm::normalize(cam->transform()->position())), 1, 1e-4f)
        << "still looks at the point";
    Touch(InputEvent::Type::TouchUp, {500, 1000});
    EXPECT_FALSE(cam->IsRotating());
    for (const float by : {-700.0f, 700.0f}) {
        Drag({500, 1000}, {0, by}, 10);
        EXPECT_GE(Pitch(), -10.01f);
        EXPECT_LE(Pitch(), 40.01f);
        Touch(InputEvent::Type::TouchUp, {500, 1000 + by});
    }
}

// What a press does by mode and by whether it lands on the wall: dragged by hand, turned on its own while held,
// or neither.
TEST_F(RotationCameraTest, ModesDecideBetweenDragAndTurningOnItsOwn) {
    struct Case {
        Mode mode;
        bool onWall;
        bool dragTurns;
        bool turnsOnItsOwn;
    };
    for (const Case c : {Case{Mode::Manual, false, true, false}, Case{Mode::Manual, true, false, false},
                         Case{Mode::AutoOnHitAndManual, false, true, false},
                         Case{Mode::AutoOnHitAndManual, true, false, true}, Case{Mode::Auto, false, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode) + (c.onWall ? 1 : 0));
        cam->transform()->SetPositionAndRotation({0, 0, -10}, platform::IdentityRotation());
        cam->SetMode(c.mode);
        cam->SetHitMask(c.onWall ? 1 << WALL_LAYER : 0);
        Drag({560, 1000}, {40, 0}, 2);
        EXPECT_EQ(cam->HasHit(), c.onWall);
        const float afterDrag = Yaw();
        EXPECT_EQ(std::abs(afterDrag) > 1 && std::abs(afterDrag - 360) > 1, c.dragTurns) << afterDrag;
        for (int i = 0; i < 25; ++i)
            engine.Step(DT);  // held still, right of the centre
        const float turned = std::abs(Yaw() - afterDrag);
        EXPECT_EQ(turned > 1 && turned < 359, c.turnsOnItsOwn) << turned;
        Touch(InputEvent::Type::TouchUp, {600, 1000});
    }
}

// A finger off the active area starts nothing; one dead in the centre turns nothing; nothing moves while the
// camera is stopped.
TEST_F(RotationCameraTest, PressesThatTurnNothing) {
    cam->SetMode(Mode::Auto);
    Drag({20, 1000}, {0, 0}, 1);
    EXPECT_FALSE(cam->IsRotating()) << "off the active area";
    Touch(InputEvent::Type::TouchUp, {20, 1000});
    Touch(InputEvent::Type::TouchDown, {500, 1000});
    for (int i = 0; i < 20; ++i)
        engine.Step(DT);
    EXPECT_TRUE(cam->IsRotating());
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
    Touch(InputEvent::Type::TouchUp, {500, 1000});
    cam->StopUpdateCamera = true;
    cam->SetMode(Mode::Manual);
    Drag({300, 1000}, {200, 0});
    EXPECT_FALSE(cam->IsRotating());
    EXPECT_NEAR(Yaw(), 0, 1e-3f);
}

// Turned away, the camera goes back to its start rotation at the distance it had, 90 degrees a second; called
// again on the way, it starts over and still ends there.
TEST_F(RotationCameraTest, TurnsBackToItsStartRotation) {
    cam->SetMode(Mode::Manual);
    Drag({300, 1000}, {300, 0});
    Touch(InputEvent::Type::TouchUp, {600, 1000});
    ASSERT_NEAR(Yaw(), 90, 0.5f);
    cam->StopUpdateCamera = true;
    cam->RotateToStartPosition();
    for (int i = 0; i < 20; ++i)
        engine.Step(DT);
    EXPECT_NEAR(Yaw(), 90 - 20 * DT * 90, 2.5f) << "a frame either way";
    cam->RotateToStartPosition();
    for (int i = 0; i < 60; ++i)
        engine.Step(DT);
    EXPECT_NEAR(std::abs(glm::dot(cam->transform()->rotation(), platform::IdentityRotation())), 1, 1e-6f);
    EXPECT_NEAR(Distance(), 10, 0.01f);
    EXPECT_NEAR(cam->transform()->position().z, -10, 0.01f);
}

}  // namespace
