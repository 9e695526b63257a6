/*
 * Orbits its transform around a point at a kept distance, driven by the first touch. Update passes
 * the touch to PressDown, OnDrag or OnPointerUp, which keep the tracked finger and its last two
 * positions; hasHit, set at the press, chooses between automatic and manual turning in the mixed
 * mode. Both ways of turning work on Euler angles and end in Orbit. RotateToStartPosition instead
 * runs a routine back to the rotation saved in Awake.
 */
#include "world/cameras/RotationCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "world/cameras/RotationCameraSettings.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(RotationCamera);

using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float TURN_BACK_SPEED = 90;  // degrees per second

const RotationCameraSettings& Defaults() {
    // A static object, so the returned reference stays valid for callers that have no settings of
    // their own.
    static const RotationCameraSettings none;
    return none;
}

float Signed(float degrees) {
    // Euler angles may be read as 0 to 360, while pitch limits may be negative: 350 becomes -10
    // before it is clamped.
    return degrees > 180 ? degrees - 360 : degrees;
}

float Deflection(float relative, float inner, float outer) {
    // Equal edges would divide by zero below; they give no turn instead.
    if (inner == outer) return 0;
    // With edges 0.2 and 0.8, a relative offset of 0.5 gives 0.5, anything up to 0.2 gives 0 and
    // anything from 0.8 gives 1.
    return std::clamp((std::clamp(relative, inner, outer) - inner) / (outer - inner), 0.0f, 1.0f);
}

bool Same(const platform::Quaternion& a, const platform::Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    return std::abs(glm::dot(a, b)) > 0.999999f;
}
}  // namespace

RotationCameraSettings* RotationCamera::Settings() const {
    // The current settings win while they are set. The result may be null, so callers fall back on
    // Defaults or a zero point.
    return currentRotationCameraSettings ? currentRotationCameraSettings : rotationCameraSettings;
}

bool RotationCamera::IsInManualMode() const {
    return mode == RotationMode::Manual || (mode == RotationMode::AutoOnHitAndManual && !hasHit);
}

void RotationCamera::Awake() {
    camera = platform::Camera::main();
    startRotation = transform()->rotation();
}

Vector3 RotationCamera::RotationPoint() const {
    // The transform is read at each call, so the orbit's centre follows it when it moves.
    if (rotationPointTransform) return rotationPointTransform->position();
    const RotationCameraSettings* s = Settings();
    return s ? s->rotationPoint : Vector3(0);
}

void RotationCamera::Update() {
    if (StopUpdateCamera) return;
    const bool autoTurn = mode == RotationMode::Auto || (mode == RotationMode::AutoOnHitAndManual && hasHit);
    // Runs before this frame's touch is read, so it uses the position stored earlier and keeps
    // turning under a finger that rests. Forget clears that position on release, which ends the
    // turning.
    if (autoTurn && lastMousePosition) UpdateAutoRotate(*lastMousePosition, platform::Time::deltaTime());
    if (platform::Input::touchCount() == 0) return;
    const InputInfo info = InputInfo::GetAnyFirst();
    if (info.InputDounValue) {
        PressDown(info);
        return;
    }
    if (info.InputHoldValue) OnDrag(info);
    if (info.InputUpValue && currentTouchId == info.Id) OnPointerUp(info);
}

void RotationCamera::Forget() {
    currentTouchId.reset();
    lastMousePosition.reset();
    previusMousePosition.reset();
}

void RotationCamera::PressDown(const InputInfo& info) {
    // A press in the outer margin is not recorded, so later drags of that finger are ignored too.
    if (IsOutOfEdge(info.InputPosition.x, info.InputPosition.y)) return;
    if (currentTouchId) {
        if (*currentTouchId == info.Id) return;
        // Another finger takes over. Without clearing, the old finger's position would become the
        // new one's previous position and show up as a jump.
        Forget();
    }
    const Vector2 at(info.InputPosition.x, info.InputPosition.y);
    currentTouchId = info.Id;
    previusMousePosition = lastMousePosition ? *lastMousePosition : at;
    lastMousePosition = at;
    // Cleared before the ray is cast, so a miss or a missing camera leaves the mixed mode turning
    // by hand.
    hasHit = false;
    if (!camera) return;
    platform::RaycastHit hit;
    if (platform::Physics::Raycast(camera->ScreenPointToRay(info.InputPosition), hit, platform::Physics::Infinity,
                                   hitMask)) {
        const std::string& tag = hit.collider->gameObject()->tag();
        // An object with one of the skipped tags counts as if nothing had been hit.
        hasHit = std::find(skipTags.begin(), skipTags.end(), tag) == skipTags.end();
    }
}

void RotationCamera::OnDrag(const InputInfo& info) {
    if (!currentTouchId || *currentTouchId != info.Id) return;
    const Vector2 at(info.InputPosition.x, info.InputPosition.y);
    previusMousePosition = lastMousePosition ? *lastMousePosition : at;
    lastMousePosition = at;
    // In Auto mode the drag only refreshes the stored position, from which Update does the
    // turning.
    if (mode == RotationMode::Auto || hasHit) return;
    UpdateManualRotate(*lastMousePosition, *previusMousePosition);
}

void RotationCamera::OnPointerUp(const InputInfo&) {
    Forget();
}

bool RotationCamera::IsOutOfEdge(float x, float y) const {
    return IsOutOfEdgeRelative(x / static_cast<float>(platform::Screen::width()),
                               y / static_cast<float>(platform::Screen::height()));
}

bool RotationCamera::IsOutOfEdgeRelative(float rx, float ry) const {
    const RotationCameraSettings* s = Settings();
    const Vector2 outer = s ? s->screenOuterEdge : Defaults().screenOuterEdge;
    // The edge is a share of the screen and works on both sides: 0.9 accepts positions from 0.1 to
    // 0.9.
    return rx < 1 - outer.x || rx > outer.x || ry < 1 - outer.y || ry > outer.y;
}

// The rotation has to be set first, because forward() on the next line must already be the new
// direction. Stepping back along it keeps the point straight ahead.
void RotationCamera::Orbit(const Vector3& angles, const Vector3& point, float distance) {
    transform()->SetRotation(platform::Euler(angles));
    transform()->SetPosition(point - transform()->forward() * distance);
}

void RotationCamera::UpdateManualRotate(const Vector2& current, const Vector2& previous) {
    if (!AllowUserRotation || IsOutOfEdge(current.x, current.y)) return;
    const RotationCameraSettings& s = Settings() ? *Settings() : Defaults();
    const Vector3 point = RotationPoint();
    Vector3 angles = platform::EulerAngles(transform()->rotation());
    // Measured before the rotation changes, so Orbit can restore the same radius.
    const float distance = glm::distance(transform()->position(), point);
    // Dividing by the screen height makes the turn independent of resolution: with a speed of 90,
    // a move of 108 pixels on a height of 1080 changes the pitch by 9 degrees.
    const float pitch = Signed(angles.x) -
                        (current.y - previous.y) / static_cast<float>(platform::Screen::height()) * s.manualModeSpeed.y;
    angles.x = std::clamp(pitch, s.clampRotationX.x, s.clampRotationX.y);
    angles.y += (current.x - previous.x) / static_cast<float>(platform::Screen::width()) * s.manualModeSpeed.x;
    Orbit(angles, point, distance);
}

void RotationCamera::UpdateAutoRotate(const Vector2& position, float dt) {
    if (!AllowUserRotation) return;
    const RotationCameraSettings& s = Settings() ? *Settings() : Defaults();
    const float cx = platform::Screen::width() * 0.5f + s.screenOffset.x;
    const float cy = platform::Screen::height() * 0.5f + s.screenOffset.y;
    const float dx = position.x - cx;
    const float dy = position.y - cy;
    // The offset from the centre is taken as a share of cx: on a width of 1000 without
    // screenOffset, x = 750 gives 250 / 500 = 0.5.
    const float tx = Deflection(std::abs(dx) / cx, s.screenInnerEdge.x, s.screenOuterEdge.x);
    const float ty = Deflection(std::abs(dy) / cy, s.screenInnerEdge.y, s.screenOuterEdge.y);
    const Vector2 d(dx, dy);
    const Vector2 dir = glm::length(d) > 0.00001f ? glm::normalize(d) : Vector2(0);
    // Dead centre does not turn.
    if (dir == Vector2(0)) return;
    const Vector3 point = RotationPoint();
    const float distance = glm::distance(transform()->position(), point);
    Vector3 angles = platform::EulerAngles(transform()->rotation());
    // The direction supplies only signs; how fast each axis turns comes from its own deflection,
    // tx or ty.
    const float sy = dir.y >= 0 ? 1.0f : -1.0f;
    const float sx = dir.x > 0 ? -1.0f : 1.0f;
    angles.x = std::clamp(Signed(angles.x + sy * ty * s.rotationSpeed.y * dt), s.clampRotationX.x, s.clampRotationX.y);
    angles.y += sx * tx * s.rotationSpeed.x * dt;
    Orbit(angles, point, distance);
}

void RotationCamera::RotateToStartPosition() {
    // An earlier turn back is ended first, so that two routines do not write the transform in the
    // same frame.
    StopAllRoutines();
    if (isActiveAndEnabled()) StartRoutine(TurnToStart());
}

platform::Routine RotationCamera::TurnToStart() {
    const Vector3 point = RotationPoint();
    // Point and distance are read once, so the whole way back keeps one centre and one radius.
    const float distance = glm::length(transform()->position() - point);
    while (!Same(transform()->rotation(), startRotation)) {
        const platform::Quaternion from = transform()->rotation();
        // The angle between two rotations is twice the arccosine of their dot product. Rounding
        // can lift that product just above 1, where acos would give NaN, hence the min.
        const float left = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, startRotation)))));
        const float step = TURN_BACK_SPEED * platform::Time::deltaTime();
        // A frame of 0.1 seconds allows 9 degrees; with 45 left, slerp goes 0.2 of the way. The
        // last step takes startRotation itself, so the loop ends without overshooting.
        const platform::Quaternion to = left <= step ? startRotation : glm::slerp(from, startRotation, step / left);
        transform()->SetRotation(to);
        transform()->SetPosition(point - transform()->forward() * distance);
        co_await platform::NextFrame{};
    }
}
