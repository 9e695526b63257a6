/*
 * Holds the settings, pointer state and operations of an orbiting camera. Pointer input comes in
 * through PressDown, OnDrag and OnPointerUp, and automatic and manual turning each have their own
 * method. The public configuration goes through Fields under fixed names, while the pointer state
 * is private and kept in optionals, so that an empty one means there is no value. The table at the
 * end pairs the names of the modes with their values and has to follow the enum.
 */
#pragma once
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "world/cameras/InputInfo.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class RotationCameraSettings;
namespace platform {
class Camera;
class Transform;
}  // namespace platform

// A camera orbiting a point under the finger: dragged by hand, or turning on its own while a finger is held, toward
// the side of the screen the finger is on. It does nothing until StopUpdateCamera is cleared.
class RotationCamera : public platform::Component {
public:
    // The values are explicit and spaced by ten, so reordering the enumerators does not change
    // their numbers. A new mode also needs an entry in the EnumNames table below.
    enum class RotationMode : int32_t { Auto = 0, Manual = 10, AutoOnHitAndManual = 20 };

    RotationMode mode = RotationMode::Manual;
    platform::Ref<platform::Transform> rotationPointTransform;
    RotationCameraSettings* rotationCameraSettings = nullptr;
    int hitMask = 0;
    std::vector<std::string> skipTags;
    bool StopUpdateCamera = true;
    bool AllowUserRotation = true;

    // Each name is a string of its own, so renaming a member does not rename its field.
    // AllowUserRotation is not visited and starts as true.
    template <class V>
    void Fields(V& v) {
        v("mode", mode);
        v("rotationPointTransform", rotationPointTransform);
        v("rotationCameraSettings", rotationCameraSettings);
        v("hitMask", hitMask);
        v("skipTags", skipTags);
        v("StopUpdateCamera", StopUpdateCamera);
    }

    RotationMode Mode() const { return mode; }
    void SetMode(RotationMode value) { mode = value; }
    int HitMask() const { return hitMask; }
    void SetHitMask(int value) { hitMask = value; }
    RotationCameraSettings* Settings() const;
    // Sets the private current settings and leaves the public rotationCameraSettings field as it
    // was.
    void SetSettings(RotationCameraSettings* settings) { currentRotationCameraSettings = settings; }
    // Answers from the stored pointer position alone: any held position counts, even (0, 0), and
    // the mode plays no part.
    bool IsRotating() const { return lastMousePosition.has_value(); }
    bool IsInManualMode() const;
    bool HasHit() const { return hasHit; }

    void Awake() override;
    void Update() override;

    void PressDown(const InputInfo& inputInfo);
    void OnDrag(const InputInfo& inputInfo);
    void OnPointerUp(const InputInfo& inputInfo);
    void UpdateAutoRotate(const platform::Vector2& mousePosition, float deltaTime);
    void UpdateManualRotate(const platform::Vector2& currentMousePos, const platform::Vector2& previusMousePos);
    bool IsOutOfEdge(float x, float y) const;
    bool IsOutOfEdgeRelative(float relativeX, float relativeY) const;
    void RotateToStartPosition();

private:
    platform::Vector3 RotationPoint() const;
    // Turns to the angles and stands at the same distance from the orbit point as before.
    void Orbit(const platform::Vector3& angles, const platform::Vector3& point, float distance);
    void Forget();
    platform::Routine TurnToStart();

    std::optional<platform::Vector2> lastMousePosition;
    std::optional<platform::Vector2> previusMousePosition;
    RotationCameraSettings* currentRotationCameraSettings = nullptr;
    platform::Ref<platform::Camera> camera;
    bool hasHit = false;
    // Optional because a touch id of 0 can be a real one; empty stands for no touch.
    std::optional<int> currentTouchId;
    platform::Quaternion startRotation{1, 0, 0, 0};
};

template <>
struct platform::EnumNames<RotationCamera::RotationMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, RotationCamera::RotationMode> values[] = {
        {"Auto", RotationCamera::RotationMode::Auto},
        {"Manual", RotationCamera::RotationMode::Manual},
        {"AutoOnHitAndManual", RotationCamera::RotationMode::AutoOnHitAndManual}};
};
