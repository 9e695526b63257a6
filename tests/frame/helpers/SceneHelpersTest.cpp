/*
 * Runs the small scene helpers on objects built in code and checks their results, including those
 * for null or unusable input. A test that needs a scene makes its own engine before it creates any
 * object. Marker is the component that the lookup, copy and add-by-name tests share, while Shade
 * serves the listing of enum values. The tests of turning and damping install a ManualClock and
 * step the engine by hand, so their results do not depend on real time.
 */
#include <gtest/gtest.h>

#include "VectorExpectations.h"
#include "frame/helpers/ArrayExtensions.h"
#include "frame/helpers/CameraExtensions.h"
#include "frame/helpers/ComponentExtensions.h"
#include "frame/helpers/EngineExtensions.h"
#include "frame/helpers/EnumUtil.h"
#include "frame/helpers/QuaternionExtensions.h"
#include "frame/helpers/SceneObjectExtensions.h"
#include "frame/helpers/TransformHelpers.h"
#include "platform/core/Engine.h"
#include "platform/core/Registration.h"

namespace {

class Marker : public platform::Component {
public:
    int level = 0;
    float speed = 1;
    platform::Ref<platform::GameObject> target;
    // Passes each field to the visitor by name and by reference, so the same function can serve
    // for reading and for writing. A field not listed here stays out of a visitor's reach.
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("speed", speed);
        v("target", target);
    }
};

// The enum and its name table both begin with Dark = 10, so an ascending result cannot come from
// the order of declaration.
enum class Shade { Dark = 10, Light = 0, Mid = 5 };

}  // namespace

BLOCKYARD_REGISTER(Marker);

// Stands outside the unnamed namespace because a template can be specialised only in a namespace
// that encloses it, and has to come before the first use of the names of Shade.
template <>
struct platform::EnumNames<Shade> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, Shade> values[] = {
        {"Dark", Shade::Dark}, {"Light", Shade::Light}, {"Mid", Shade::Mid}};
};

namespace {

using platform::GameObject;
using platform::Vector3;

using testing_support::ExpectNear;

TEST(CameraExtensions, MovesAlongThePlaneWithoutTurning) {
    platform::Engine engine;
    GameObject* camera = GameObject::Create("Camera");
    // From height 10 with a pitch of 45 degrees the view falls as far as it goes forward: 10 down
    // and 10 ahead of z = -10 meets the ground at the origin.
    camera->transform()->SetPosition({0, 10, -10});
    camera->transform()->SetRotation(platform::Euler(45, 0, 0));  // looking down and forward
    ExpectNear(CameraExtensions::GetGroundCameraPosition(camera->transform()), {0, 0, 0});
    // The plane lies at the height of the point to look at. The camera is 8 above y = 2, so it
    // must stand 8 behind z = 5, which gives z = -3.
    ExpectNear(CameraExtensions::GetReposCameraPosition(camera->transform(), {5, 2, 5}),
               {5, 10, -3});  // keeps its height
    CameraExtensions::ReposCamera(camera->transform(), {5, 0, 5});
    ExpectNear(camera->transform()->position(), {5, 10, -5});
    ExpectNear(camera->transform()->forward(), platform::Euler(45, 0, 0) * platform::Vectors::forward);

    // Parallel to the plane, or the plane behind: nothing moves.
    camera->transform()->SetRotation(platform::IdentityRotation());
    CameraExtensions::ReposCamera(camera->transform(), {1, 0, 1});
    ExpectNear(camera->transform()->position(), {5, 10, -5});
    // A view that never meets the ground gives the origin, whereas the repositioning helpers
    // answer such a view with the camera's present position.
    ExpectNear(CameraExtensions::GetGroundCameraPosition(camera->transform()), {0, 0, 0});
    camera->transform()->SetRotation(platform::Euler(-45, 0, 0));  // looking up
    ExpectNear(CameraExtensions::GetReposCameraPosition(camera->transform(), {0, 0, 0}), {5, 10, -5});

    CameraExtensions::ReposCamera(nullptr, {1, 1, 1});
    ExpectNear(CameraExtensions::GetReposCameraPosition(nullptr, {1, 1, 1}), {0, 0, 0});
    // The ray direction need not have unit length: two units down are also two units forward,
    // hence z = 2.
    ExpectNear(CameraExtensions::GetGroundCameraPosition(platform::Ray({0, 2, 0}, {0, -1, 1})), {0, 0, 2});
}

TEST(QuaternionExtensions, SmoothDampSettlesOnTheTarget) {
    platform::Engine engine;
    engine.SetClock(std::make_unique<platform::ManualClock>());
    // One step gives the frame a length of 0.02 s. The loop below does not step again, so its 200
    // calls amount to 4 s of damping, many times the smoothing time of 0.2 s.
    engine.Step(0.02);
    platform::Quaternion current = platform::IdentityRotation();
    platform::Quaternion target = platform::Euler(0, 90, 0);
    float velocity = 0;
    float previous = QuaternionExtensions::Angle(current, target);
    for (int i = 0; i < 200; ++i) {
        // The velocity is passed by reference and carried from call to call; a fresh zero each
        // time would restart the damping. The angle may not grow by more than a rounding margin,
        // which rules out overshooting and swinging back.
        current = QuaternionExtensions::SmoothDamp(current, target, velocity, 0.2f);
        float angle = QuaternionExtensions::Angle(current, target);
        EXPECT_LE(angle, previous + 1e-3f);
        previous = angle;
    }
    EXPECT_LT(previous, 0.01f);
    // Already there: the target comes back as it is.
    EXPECT_EQ(QuaternionExtensions::SmoothDamp(target, target, velocity, 0.2f), target);
}

TEST(TransformHelpers, RotateToDirectionTurnsAtItsSpeed) {
    platform::Engine engine;
    engine.SetClock(std::make_unique<platform::ManualClock>());
    GameObject* turret = GameObject::Create("Turret");
    // Facing +x from the starting +z is a yaw of 90 degrees, which takes one second at 90 degrees
    // per second.
    platform::Routines::Start(TransformHelpers::RotateToDirection(turret->transform(), {1, 0, 0}, 90));
    engine.Step(0.25);  // 22.5 degrees
    EXPECT_NEAR(platform::EulerAngles(turret->transform()->rotation()).y, 22.5f, 0.01f);
    // Together with the first step this makes 1.75 s, well past the second needed. The turret must
    // stop on the direction instead of turning on, and the routine must have ended by itself.
    for (int i = 0; i < 6; ++i)
        engine.Step(0.25);
    ExpectNear(turret->transform()->forward(), {1, 0, 0});
    EXPECT_EQ(platform::Routines::Count(), 0);
}

TEST(SceneExtensions, GetOrAddAndFindAllIncludeInactive) {
    platform::Engine engine;
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Marker>(nullptr), nullptr);
    GameObject* root = GameObject::Create("Root");
    Marker* added = EngineExtensions::GetOrAddComponent<Marker>(root);
    EXPECT_EQ(EngineExtensions::GetOrAddComponent<Marker>(root), added);
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(root->transform());
    // An inactive object is still expected in the search result below.
    child->SetActive(false);
    Marker* hidden = child->AddComponent<Marker>();
    GameObject* kept = GameObject::Create("Kept");
    Marker* persistent = kept->AddComponent<Marker>();
    // Kept is created before Second but comes last in the expected list: objects moved out of the
    // scene's lifetime follow those of the scene.
    platform::DontDestroyOnLoad(kept);
    GameObject* second = GameObject::Create("Second");
    Marker* last = second->AddComponent<Marker>();
    EXPECT_EQ(SceneObjectExtensions::FindObjectsOfTypeAll<Marker>(),
              (std::vector<Marker*>{added, hidden, last, persistent}));
}

TEST(ComponentExtensions, CopiesAuthoredFieldsIntoTheSameType) {
    platform::Engine engine;
    GameObject* source = GameObject::Create("Source");
    GameObject* aim = GameObject::Create("Aim");
    Marker* original = source->AddComponent<Marker>();
    original->level = 3;
    original->speed = 2.5f;
    original->target = aim;
    original->SetEnabled(false);
    GameObject* destination = GameObject::Create("Destination");
    Marker* existing = destination->AddComponent<Marker>();
    // The destination already has a Marker, so that one is overwritten and returned and no second
    // one is added. The enabled flag is copied too, and the reference goes on pointing to the same
    // aim object.
    Marker* copy = ComponentExtensions::CopyComponentFrom(destination, original);
    EXPECT_EQ(copy, existing);
    EXPECT_EQ(copy->level, 3);
    EXPECT_FLOAT_EQ(copy->speed, 2.5f);
    EXPECT_EQ(copy->target.Get(), aim);
    EXPECT_FALSE(copy->enabled());
    GameObject* empty = GameObject::Create("Empty");
    // With no Marker on the destination, one is added first and then filled.
    Marker* made = ComponentExtensions::CopyComponentFrom(empty, original);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->level, 3);
    EXPECT_EQ(ComponentExtensions::CopyComponentFrom<Marker>(nullptr, original), nullptr);
}

// A component named by its registered type is added once; a name that is no component adds nothing.
TEST(ComponentExtensions, AddsARegisteredComponentByItsNameOnce) {
    platform::Engine engine;
    GameObject* holder = GameObject::Create("Holder");
    platform::Component* added = ComponentExtensions::AddComponentByName(holder, "Marker");
    ASSERT_NE(dynamic_cast<Marker*>(added), nullptr);
    EXPECT_EQ(ComponentExtensions::AddComponentByName(holder, "Marker"), added);
    EXPECT_EQ(holder->GetComponents<Marker>().size(), 1u);
    EXPECT_EQ(ComponentExtensions::AddComponentByName(holder, "NoSuchComponent"), nullptr);
    EXPECT_EQ(ComponentExtensions::AddComponentByName(holder, "LevelInfo"), nullptr) << "an asset type";
    EXPECT_EQ(ComponentExtensions::AddComponentByName(nullptr, "Marker"), nullptr);
    EXPECT_EQ(holder->components().size(), 2u) << "its transform and the one marker";
}

TEST(EnumAndArrayHelpers, ValuesAscendAndSwapsCheckTheirIndexes) {
    EXPECT_EQ(EnumUtil::GetValues<Shade>(), (std::vector<Shade>{Shade::Light, Shade::Mid, Shade::Dark}));
    std::vector<int> list = {1, 2, 3};
    ArrayExtensions::SwapValues(list, 0, 2);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    platform::LogCapture log;
    // Index 3 equals the size and is already out of range. Each bad call logs one error and leaves
    // the list as it was.
    ArrayExtensions::SwapValues(list, 0, 3);
    ArrayExtensions::SwapValues(list, -1, 0);
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    std::array<char, 2> array = {'a', 'b'};
    ArrayExtensions::SwapValues(array, int64_t{1}, int64_t{0});
    EXPECT_EQ(array[0], 'b');
}

}  // namespace
