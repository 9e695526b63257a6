/*
 * Checks the path and the cart that rides it: distances along the path, conversion between its
 * units, and what happens beyond its ends. A cart asks its path for the pose at its position,
 * either when the position is set or as its speed moves it in engine steps. Open paths clamp a
 * position, looped ones wrap it.
 */
#include <gtest/gtest.h>

#include "VectorExpectations.h"
#include "platform/camera/DollyCart.h"
#include "platform/camera/DollyPath.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {
using testing_support::ExpectNear;
}  // namespace

TEST(DollyCart, RidesAPathInDistanceAndStopsAtItsEnd) {
    Engine engine;
    auto* path = GameObject::Create("path")->AddComponent<DollyPath>();
    // Waypoints are relative to the path's object, so its x of 100 shows up in the cart's position
    // below.
    path->transform()->SetPosition(Vector3(100, 0, 0));
    path->waypoints = {Vector3(0, 0, 0), Vector3(0, 0, 10), Vector3(0, 0, 20)};
    EXPECT_NEAR(path->PathLength(), 20, 1e-3);
    auto* cart = GameObject::Create("merchant")->AddComponent<DollyCart>();
    cart->SetPath(path);
    cart->SetPosition(5);
    ExpectNear(cart->transform()->position(), Vector3(100, 0, 5), 1e-3f);
    ExpectNear(cart->transform()->forward(), Vector3(0, 0, 1), 1e-3f);
    cart->SetPosition(25);
    EXPECT_EQ(cart->Position(), 20);
    ExpectNear(cart->transform()->position(), Vector3(100, 0, 20), 1e-3f);
    cart->SetPosition(-1);
    EXPECT_EQ(cart->Position(), 0);

    // With a speed the cart advances by itself.
    cart->speed = 2;
    for (int i = 0; i < 10; ++i)
        engine.Step(0.1);
    // Starts from the 0 the clamp left behind: ten steps of 0.1 s at speed 2 give 2.
    EXPECT_NEAR(cart->Position(), 2, 1e-3);
    EXPECT_NEAR(cart->PathLength(), 20, 1e-3);
}

TEST(DollyCart, UnitsConvertAndLoopedPathsWrap) {
    Engine engine;
    auto* path = GameObject::Create("path")->AddComponent<DollyPath>();
    path->waypoints = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10), Vector3(0, 0, 10)};
    path->looped = true;
    // The waypoints and the loop flag are set directly, so cached measurements are dropped before
    // the length is read.
    path->InvalidateCache();
    const float length = path->PathLength();
    EXPECT_GT(length, 40);  // corners round outward
    EXPECT_LT(length, 44);
    // Waypoints sit at whole path units, and the path passes through them.
    ExpectNear(path->EvaluatePosition(1, PathUnits::PathUnits), Vector3(10, 0, 0), 1e-3f);
    // The four sides are equally long by symmetry, so half the length lies at waypoint 2 and a
    // quarter, as tested below, at waypoint 1.
    ExpectNear(path->EvaluatePosition(0.5f, PathUnits::Normalized), Vector3(10, 0, 10), 1e-3f);
    EXPECT_NEAR(path->FromPathUnits(2, PathUnits::Normalized), 0.5f, 1e-3);
    EXPECT_NEAR(path->ToPathUnits(length / 4, PathUnits::Distance), 1, 1e-3);
    EXPECT_NEAR(path->Standardize(length + 3, PathUnits::Distance), 3, 1e-3);
    // Four waypoints make a loop of 4 path units, so -1 wraps to 3. By distance, one whole length
    // is taken off instead.
    EXPECT_NEAR(path->Standardize(-1, PathUnits::PathUnits), 3, 1e-5);

    // Too few waypoints: no length, everything at the one point.
    auto* single = GameObject::Create("single")->AddComponent<DollyPath>();
    single->waypoints = {Vector3(1, 2, 3)};
    EXPECT_EQ(single->PathLength(), 0);
    ExpectNear(single->EvaluatePosition(5, PathUnits::Distance), Vector3(1, 2, 3), 1e-3f);
}
