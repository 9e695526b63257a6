/*
 * Turns pinches and wheel notches into one signed zoom factor and applies it to the camera.
 * Pointer events from the map's receiver keep activePointers up to date, and OnDrag derives a
 * factor from the two entries there; Update derives one from the wheel. Both end in Zoom, which
 * moves the camera, changes its lens size, or does both, depending on the two flags.
 */
#include "worldmap/CameraZoomFromUI.h"

#include "frame/helpers/CameraExtensions.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Geometry.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiSystem.h"
#include "worldmap/BackEventTrigger.h"

#include <algorithm>
#include <cmath>
#include <limits>

BLOCKYARD_REGISTER(CameraZoomFromUI);

namespace {
constexpr float EPSILON = std::numeric_limits<float>::denorm_min();
}  // namespace

void CameraZoomFromUI::Awake() {
    virtualCamera = GetComponent<platform::VirtualCamera>();
}

// The scene's pointer receiver may come later in the scene than the camera: it is looked up once all are awake.
void CameraZoomFromUI::Start() {
    auto* trigger = platform::Scene::FindObjectOfType<BackEventTrigger>();
    trigger_ = trigger;
    // Without a receiver there is no pinch, but the wheel still works where the mouse is over no
    // interface.
    if (!trigger) return;
    subscriptions_.push_back(
        trigger->onPointerDown.Subscribe([this](platform::PointerEventData& e) { OnPointerDown(e); }));
    subscriptions_.push_back(trigger->onDrag.Subscribe([this](platform::PointerEventData& e) { OnDrag(e); }));
    subscriptions_.push_back(trigger->onPointerUp.Subscribe([this](platform::PointerEventData& e) { OnPointerUp(e); }));
}

void CameraZoomFromUI::Update() {
    const float notches = platform::Input::mouseScrollDelta().y;
    if (notches != 0 && PointerOverMap()) Zoom(notches * wheelZoomStep);
}

// The mouse is over the map's pointer receiver, or over no interface at all.
bool CameraZoomFromUI::PointerOverMap() const {
    const platform::Vector3 mouse = platform::Input::mousePosition();
    platform::GameObject* hit = platform::UiSystem::Get().Raycast(platform::Vector2(mouse));
    return !hit || (trigger_ && hit == trigger_->gameObject());
}

void CameraZoomFromUI::OnPointerDown(const platform::PointerEventData& e) {
    // Keyed by pointer id, so a repeated press of the same pointer replaces its entry and the size
    // of the map stays the number of pointers held.
    activePointers[e.pointerId] = PointerData{e.pointerId, e.position, e.position, platform::Time::unscaledTime()};
}

void CameraZoomFromUI::OnPointerUp(const platform::PointerEventData& e) {
    activePointers.erase(e.pointerId);
}

void CameraZoomFromUI::OnDrag(const platform::PointerEventData& e) {
    // One finger or three and more do not zoom.
    if (activePointers.size() != 2) return;
    auto self = activePointers.find(e.pointerId);
    if (self == activePointers.end()) return;
    // Stored so that the other finger's next drag measures its distance to this place.
    self->second.LastPosition = e.position;
    const PointerData* other = nullptr;
    for (const auto& [id, data] : activePointers)
        if (id != e.pointerId) {
            other = &data;
            break;
        }
    if (!other) return;
    float current = glm::length(self->second.LastPosition - other->LastPosition);
    // Only this finger moved in this event, so taking its delta back gives the distance before it.
    float previous = glm::length(other->LastPosition - (self->second.LastPosition - e.delta));
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    float diagonal = std::hypot(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight()));
    if (diagonal <= 0) return;
    // Dividing by the screen diagonal makes the factor independent of resolution. Fingers going
    // from 200 to 300 pixels apart on a 600 by 800 screen give 100 / 1000 = 0.1, a zoom in.
    Zoom((current - previous) / diagonal);
}

void CameraZoomFromUI::Zoom(float deltaFactor) {
    // Drops zero, which MoveZoom would otherwise treat as zooming out.
    if (std::abs(deltaFactor) < std::numeric_limits<float>::min()) return;
    if (moveZoom) MoveZoom(deltaFactor);
    if (ortoZoom) OrtoZoom(deltaFactor);
}

// Moves along the view direction but stops on the plane of the height limit. At height 10.5,
// looking straight down with minY 10, a factor of 0.05 and strength 30 make a step of 1.5; the
// plane is 0.5 away, so the camera stops at 10.
void CameraZoomFromUI::MoveZoom(float deltaFactor) {
    platform::Transform* t = transform();
    float step = moveZoomStrength * deltaFactor;
    platform::Vector3 move = t->forward() * step;
    float height = t->position().y;
    float boundY = 0;
    if (deltaFactor > 0) {
        // Only the limit ahead is checked, so a camera beyond one limit can still zoom back
        // towards the other.
        if (height <= minY + EPSILON) return;
        boundY = minY;
    } else {
        if (height >= maxY - EPSILON) return;
        boundY = maxY;
    }
    // A ray needs a direction, which a near-zero move does not give.
    if (glm::length(move) > 1e-5f) {
        float distance = 0;
        // The move already carries the sign of the step, so when zooming out the ray points
        // backwards, towards maxY.
        platform::Ray ray(t->position(), move);
        if (CameraExtensions::RaycastHorizontal(ray, boundY, distance) && std::abs(step) > distance) {
            t->SetPosition(ray.GetPoint(distance));
            return;
        }
    }
    t->SetPosition(t->position() + move);
}

void CameraZoomFromUI::OrtoZoom(float deltaFactor) {
    if (!virtualCamera) return;
    float& size = virtualCamera->lens.orthographicSize;
    // A smaller size shows less of the map, hence the minus: size 15 with factor 0.05 and strength
    // 30 becomes 13.5. ortoMinSize must not exceed ortoMaxSize.
    size = std::clamp(size - ortoZoomStrength * deltaFactor, ortoMinSize, ortoMaxSize);
}

float CameraZoomFromUI::CurrentZoomFactor() const {
    const platform::Transform* t = transform();
    float e1 = 0, e2 = 0;
    // Distances along the view line to the lower plane ahead and the upper plane behind. Their
    // ratio equals the ratio of heights, so the tilt cancels out: at height 12.5 between 10 and 20
    // the result is 0.25.
    CameraExtensions::RaycastHorizontal(platform::Ray(t->position(), t->forward()), minY, e1);
    CameraExtensions::RaycastHorizontal(platform::Ray(t->position(), -t->forward()), maxY, e2);
    return e1 + e2 > 0 ? e1 / (e1 + e2) : 0;
}
