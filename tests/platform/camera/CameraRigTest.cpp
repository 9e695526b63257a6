/*
 * Checks which virtual camera the brain picks, how it blends between them, and how a camera
 * follows, looks at and frames its targets. Tests change priorities, activity or target positions,
 * step the engine, and then read the pose and lens the brain shows. Changes take effect in a step,
 * so an expectation placed before it would still see the old state. The fixture turns blending off
 * and records each camera switch the brain reports.
 */
#include <gtest/gtest.h>

#include "VectorExpectations.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Engine.h"

#include <cmath>

using namespace platform;

namespace {

class CameraRigTest : public ::testing::Test {
protected:
    void SetUp() override {
        brain = GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
        // Without a blend time the brain shows a new camera in the same step, so tests can compare
        // positions at once.
        brain->blendTime = 0;
        subscription = brain->cameraActivated.Subscribe(
            [this](VirtualCamera* now, VirtualCamera* before) { switches.emplace_back(Name(now), Name(before)); });
    }
    // Switches are kept as names, not pointers, since a camera may be destroyed before the list is
    // compared. Null reads as "none".
    static std::string Name(VirtualCamera* c) { return c ? c->gameObject()->Name() : "none"; }
    // Cameras become active in the order they are made, which decides ties between equal
    // priorities.
    VirtualCamera* MakeCamera(const std::string& name, int priority, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* cam = go->AddComponent<VirtualCamera>();
        cam->priority = priority;
        return cam;
    }
    void StepFrames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i)
            engine.Step(dt);
    }

    // Declared first and so destroyed last, after the subscription to the brain's event has gone.
    Engine engine;
    CameraBrain* brain = nullptr;
    Subscription subscription;
    std::vector<std::pair<std::string, std::string>> switches;
};

using testing_support::ExpectNear;

}  // namespace

TEST_F(CameraRigTest, HighestLivePriorityWinsAndTheLatestActivatedOnATie) {
    VirtualCamera* follow = MakeCamera("follow", 10, Vector3(0, 0, 0));
    VirtualCamera* zone = MakeCamera("zone", 0, Vector3(5, 0, 0));
    VirtualCamera* finish = MakeCamera("finish", 10, Vector3(9, 0, 0));
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), finish);  // tie with follow: activated later
    finish->gameObject()->SetActive(false);
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    zone->SetPriority(20);  // the player walks into the zone
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), zone);
    ExpectNear(brain->transform()->position(), Vector3(5, 0, 0), 1e-3f);
    // Activating the camera again makes it the latest activated, which is why it wins the tie at
    // priority 20 further down.
    finish->gameObject()->SetActive(true);
    finish->SetPriority(100);
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), finish);
    finish->SetPriority(20);  // ties the zone camera and was activated after it
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), finish);
    Destroy(finish->gameObject());  // at the end of this frame
    zone->SetEnabled(false);
    engine.Step(0.1);
    // The destroyed camera was still chosen during this step and went at its end, so for one frame
    // there is no active camera. The next step falls back to follow.
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    follow->gameObject()->SetActive(false);
    engine.Step(0.1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    // Exactly six switches: steps that keep the same camera report nothing, and neither does the
    // destruction itself.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"finish", "none"}, {"follow", "finish"}, {"zone", "follow"},
        {"finish", "zone"}, {"follow", "none"},  // the finish camera was destroyed: the old camera reads as none
        {"none", "follow"},
    };
    EXPECT_EQ(switches, expected);
}

TEST_F(CameraRigTest, BlendsPoseAndLensToTheNewCamera) {
    brain->blendTime = 1;
    brain->blendEase = Ease::Linear;
    VirtualCamera* a = MakeCamera("a", 10, Vector3(0, 0, 0));
    VirtualCamera* b = MakeCamera("b", 5, Vector3(10, 0, 0));
    b->lens.fieldOfView = 30;
    b->lens.orthographicSize = 9;
    engine.Step(0.1);
    EXPECT_FALSE(brain->IsBlending());  // the first camera is cut to
    EXPECT_EQ(brain->FieldOfView(), 60);
    b->SetPriority(100);
    engine.Step(0.1);
    EXPECT_TRUE(brain->IsBlending());
    // The step that starts a blend still shows the old pose; progress counts from the next one.
    ExpectNear(brain->transform()->position(), Vector3(0), 1e-3f);
    StepFrames(5);
    ExpectNear(brain->transform()->position(), Vector3(5, 0, 0), 1e-3f);
    // Half of the one-second blend has passed: (60 + 30) / 2 = 45 degrees, and the orthographic
    // size lies midway between 5 and 9.
    EXPECT_NEAR(brain->FieldOfView(), 45, 1e-3);
    EXPECT_NEAR(brain->OrthographicSize(), 7, 1e-3);
    StepFrames(5);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(brain->transform()->position(), Vector3(10, 0, 0), 1e-3f);
    EXPECT_NEAR(brain->FieldOfView(), 30, 1e-4);

    // Back to a mid-way: the new blend starts from what was shown.
    a->SetPriority(200);
    engine.Step(0.1);
    StepFrames(5);
    b->SetPriority(300);
    engine.Step(0.1);
    // Camera a stands at x = 0, but its blend had only reached x = 5 when b took over. Starting
    // from a's own pose would make the picture jump.
    ExpectNear(brain->transform()->position(), Vector3(5, 0, 0), 1e-3f);
    StepFrames(10);
    ExpectNear(brain->transform()->position(), Vector3(10, 0, 0), 1e-3f);
}

TEST_F(CameraRigTest, FollowDampsAndSnapsAndLooksAt) {
    GameObject* player = GameObject::Create("player");
    VirtualCamera* cam = MakeCamera("follow", 10, Vector3(0));
    cam->SetFollow(player->transform());
    cam->SetLookAt(player->transform());
    cam->followOffset = Vector3(0, 10, -10);
    cam->followDamping = 1;
    engine.Step(0.1);
    ExpectNear(brain->transform()->position(), Vector3(0, 10, -10), 1e-3f);  // a new camera starts on its goal
    // The camera sits 10 above and 10 behind the player, so it must look along (0, -1, 1). A dot
    // product of 1 means the directions agree.
    EXPECT_NEAR(glm::dot(brain->transform()->forward(), glm::normalize(Vector3(0, -1, 1))), 1, 1e-4);

    player->transform()->SetPosition(Vector3(10, 0, 0));
    engine.Step(0.1);
    float x = cam->transform()->position().x;
    // Loose bounds: after one frame the camera has set off but has not jumped to its goal at x =
    // 10.
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(x, 9);
    StepFrames(9);  // the damping time closes 99 % of the gap
    // Ten frames make up the damping time of 1 s, so 1 % of the 10 units is left: 10 - 0.1 = 9.9.
    EXPECT_NEAR(cam->transform()->position().x, 9.9f, 1e-2);

    // A teleport: the camera is placed at once, without damping.
    player->transform()->SetPosition(Vector3(100, 0, 0));
    // The given position is exactly the new goal, player plus offset, so the next step has no gap
    // left to damp.
    cam->ForceCameraPosition(Vector3(100, 10, -10), cam->transform()->rotation());
    engine.Step(0.1);
    ExpectNear(brain->transform()->position(), Vector3(100, 10, -10), 1e-3f);
}

TEST_F(CameraRigTest, TargetGroupCentreIsWeightedAndTheCameraFramesIt) {
    GameObject* left = GameObject::Create("left");
    GameObject* right = GameObject::Create("right");
    left->transform()->SetPosition(Vector3(-4, 0, 0));
    right->transform()->SetPosition(Vector3(4, 0, 0));
    auto* group = GameObject::Create("group")->AddComponent<TargetGroup>();
    group->AddMember(left->transform(), 1, 1);
    group->AddMember(right->transform(), 3, 2);
    group->AddMember(right->transform(), 1, 1);  // a second entry of a member is refused
    EXPECT_EQ(group->members.size(), 2u);
    TargetGroup::Sphere s = group->BoundingSphere();
    // The weighted centre is (-4 * 1 + 4 * 3) / 4 = 2. Had the repeated entry counted, it would be
    // 2.4.
    ExpectNear(s.center, Vector3(2, 0, 0), 1e-3f);
    EXPECT_NEAR(s.radius, 7, 1e-4);  // the left member's edge: 6 away plus its radius

    // Framed by distance when followed: the sphere fills the narrower (horizontal, portrait) view exactly.
    VirtualCamera* cam = MakeCamera("group camera", 10, Vector3(0));
    cam->SetFollow(group->transform());
    // Only the direction of this offset matters for a group; the distance comes from the sphere's
    // size.
    cam->followOffset = Vector3(0, 0, -1);
    cam->followDamping = 0;
    engine.Step(0.1);
    ExpectNear(group->transform()->position(), Vector3(2, 0, 0), 1e-3f);
    float distance = glm::length(cam->transform()->position() - s.center);
    // Half of the default 60 degree field of view. The horizontal half angle follows from it
    // through the aspect ratio.
    float halfVertical = glm::radians(30.0f);
    float halfHorizontal = std::atan(std::tan(halfVertical) * CameraRig::Get().Aspect());
    // A sphere just touches the edge of the view when sin(half angle) = radius / distance.
    EXPECT_NEAR(std::asin(s.radius / distance), halfHorizontal, 1e-4);

    // Framed by the lens when only looked at.
    VirtualCamera* zoom = MakeCamera("zoom camera", 20, Vector3(2, 0, -30));
    // This camera outranks the first and has no follow target, so it stays 30 units from the
    // centre and has to fit the sphere of radius 7 by its field of view.
    zoom->SetLookAt(group->transform());
    engine.Step(0.1);
    float fitted = glm::radians(brain->FieldOfView()) / 2;
    float fittedHorizontal = std::atan(std::tan(fitted) * CameraRig::Get().Aspect());
    EXPECT_NEAR(fittedHorizontal, std::asin(7.0f / 30), 1e-4);
    zoom->lens.orthographic = true;
    engine.Step(0.1);
    // The orthographic size is half the view's height, and half its width is size * aspect. For
    // that to equal the radius 7, the size must be 7 / aspect.
    EXPECT_NEAR(brain->OrthographicSize(), 7 / CameraRig::Get().Aspect(), 1e-4);

    // A destroyed member leaves the group.
    Destroy(left);
    engine.Step(0.1);
    s = group->BoundingSphere();
    ExpectNear(s.center, Vector3(4, 0, 0), 1e-3f);
    // Only the right member is left, so centre and radius are its own.
    EXPECT_NEAR(s.radius, 2, 1e-4);
}
