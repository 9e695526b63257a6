/*
 * Turns pointer events into camera movement over the ground. Drags only write currentVelocity,
 * which is a displacement per frame rather than per second; Update then applies it through
 * ApplyMove. While a finger is down, each frame's move goes into deltaCache and the velocity is
 * reset; when the last finger lifts, ApplyInertia turns the cached moves into a glide that Update
 * damps to zero. ApplyMove also holds the camera to the bounds, with resistance during a drag and
 * a pull back after it.
 */
#include "worldmap/SlideMoveCamera.h"

#include "frame/helpers/ActionExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "worldmap/BackEventTrigger.h"
#include "worldmap/CameraZoomFromUI.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(SlideMoveCamera);

namespace {
constexpr float CLICK_DISTANCE = 0.03f;
constexpr size_t DELTA_FRAMES = 4;
constexpr float ZOOM_END = 0.01f;
}  // namespace

// The scene's pointer receiver may come later in the scene than the camera: it is looked up once all are awake.
void SlideMoveCamera::Start() {
    auto* trigger = platform::Scene::FindObjectOfType<BackEventTrigger>();
    if (!trigger) {
        platform::Log::Error("SlideMoveCamera: the scene has no BackEventTrigger");
        return;
    }
    subscriptions_.push_back(
        trigger->onPointerDown.Subscribe([this](platform::PointerEventData& e) { OnPointerDown(e); }));
    subscriptions_.push_back(trigger->onPointerUp.Subscribe([this](platform::PointerEventData& e) { OnPointerUp(e); }));
    subscriptions_.push_back(trigger->onDrag.Subscribe([this](platform::PointerEventData& e) { OnDrag(e); }));
}

void SlideMoveCamera::OnPointerDown(const platform::PointerEventData& e) {
    // A pointer that is already tracked keeps its entry, so its path length is not reset by a
    // repeated press.
    for (const auto& touch : activeTouches)
        if (touch.currentTouchId == e.pointerId) return;
    activeTouches.push_back(TouchInfo{e.pointerId, e.position, e.position, 0});
}

void SlideMoveCamera::OnPointerUp(const platform::PointerEventData& e) {
    size_t downBefore = activeTouches.size();
    auto it = std::find_if(activeTouches.begin(), activeTouches.end(),
                           [&](const TouchInfo& t) { return t.currentTouchId == e.pointerId; });
    if (it != activeTouches.end()) {
        // A tap needs a single finger and a short total path. The path sums every step, so a
        // finger that wanders off and returns to its start is still a drag.
        bool tap = downBefore == 1 && it->scrollDeltaSum < CLICK_DISTANCE;
        // The touch is removed before OnClick runs, so handlers already see a TouchCount of 0.
        activeTouches.erase(it);
        if (tap) ActionExtensions::SafeInvoke(OnClick, e);
    }
    if (activeTouches.empty()) ApplyInertia();
}

void SlideMoveCamera::OnDrag(const platform::PointerEventData& e) {
    for (auto& touch : activeTouches)
        if (touch.currentTouchId == e.pointerId) {
            touch.previusMousePosition = touch.lastMousePosition;
            touch.lastMousePosition = e.position;
            UpdateMove(touch);
            return;
        }
}

void SlideMoveCamera::UpdateMove(TouchInfo& touch) {
    touch.scrollDeltaSum += glm::length(touch.lastMousePosition - touch.previusMousePosition);
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    platform::Ray previous = camera->ScreenPointToRay(platform::Vector3(touch.previusMousePosition, 0));
    platform::Ray last = camera->ScreenPointToRay(platform::Vector3(touch.lastMousePosition, 0));
    float enterPrevious = 0, enterLast = 0;
    if (groundPlane.Raycast(previous, enterPrevious) && groundPlane.Raycast(last, enterLast)) {
        // Both rays use the same camera pose, so the difference of their ground points is the
        // shift that brings the old point back under the finger. If the finger goes from ground x
        // 2 to x 5, the camera moves by -3.
        platform::Vector3 move = previous.GetPoint(enterPrevious) - last.GetPoint(enterLast);
        currentVelocity = platform::Vector3(move.x, 0, move.z);
        return;
    }
    // Screen-space fallback: on a screen 1000 pixels wide with moveSpeed.x 1, a drag of 100 pixels
    // to the right gives -0.1. The minimum of 1 avoids a division by zero.
    float width = static_cast<float>(std::max(camera->pixelWidth(), 1));
    float height = static_cast<float>(std::max(camera->pixelHeight(), 1));
    currentVelocity =
        platform::Vector3((touch.previusMousePosition.x - touch.lastMousePosition.x) / width * moveSpeed.x, 0,
                          (touch.previusMousePosition.y - touch.lastMousePosition.y) / height * moveSpeed.y);
}

// Averages the cached moves into the starting speed of the glide and empties the cache. A second
// call without a drag in between therefore finds no moves and stops the glide.
void SlideMoveCamera::ApplyInertia() {
    if (deltaCache.empty()) {
        currentVelocity = platform::Vector3(0);
        return;
    }
    platform::Vector3 sum(0);
    for (const auto& d : deltaCache)
        sum += d;
    currentVelocity = sum / static_cast<float>(deltaCache.size());
    deltaCache.clear();
}

void SlideMoveCamera::Update() {
    size_t down = activeTouches.size();
    ApplyMove();
    if (down == 0) {
        currentVelocity = SmoothDamp(currentVelocity, platform::Vector3(0), currentVelocitySmoothDamp,
                                     inertiaSmoothDamp, platform::Time::deltaTime());
        return;
    }
    // Drops the oldest move first, so the cache never holds more than DELTA_FRAMES entries.
    if (deltaCache.size() >= DELTA_FRAMES) deltaCache.resize(DELTA_FRAMES - 1);
    deltaCache.insert(deltaCache.begin(), currentVelocity);
    // The move is used up. Without this reset a finger held still would keep pushing the camera,
    // as no drag event would arrive to overwrite the velocity.
    currentVelocity = platform::Vector3(0);
}

void SlideMoveCamera::ApplyMove() {
    if (cameraZoomFrom && activeTouches.size() >= 2) {
        float zoom = cameraZoomFrom->CurrentZoomFactor();
        // With two or more fingers down, the camera stays put while the zoom factor is within
        // ZOOM_END of either end, that is below 0.01 or above 0.99.
        if (zoom < ZOOM_END || zoom > 1 - ZOOM_END) return;
    }
    platform::Transform* t = transform();
    platform::Vector3 p = t->position();
    platform::Vector3 target = p + currentVelocity;
    if (bounds.Contains(target)) {
        t->SetPosition(target);
        backVelocity = platform::Vector3(0);
        return;
    }
    platform::Vector3 c1 = bounds.ClosestPoint(p);
    platform::Vector3 c2 = bounds.ClosestPoint(target);
    float dOld = glm::length(p - c1);
    float dNew = glm::length(target - c2);
    float allowed = dNew;
    // Only movement further out is resisted. With elasticDistance 5, going from 1 to 2 outside
    // gives a quotient of 0.4, k of 0.6 and an allowed distance of 1 + 1 * 0.36 = 1.36. From
    // elasticDistance on, k is 0 and the camera gets no further out.
    if (dNew > dOld) {
        float quotient = elasticDistance > 0 ? dNew / elasticDistance : 1;
        float k = quotient < 0 ? 1 : 1 - std::min(quotient, 1.0f);
        allowed = dOld + (dNew - dOld) * k * k;
    }
    // The direction outward is (target - c2) / dNew, so a target practically on the border is
    // placed at c2 to avoid dividing by zero.
    platform::Vector3 placed = dNew <= 1e-5f ? c2 : c2 + allowed * (target - c2) / dNew;
    t->SetPosition(placed);
    if (!activeTouches.empty()) {
        backVelocity = platform::Vector3(0);
        return;
    }
    // Keeps only the part of the glide that runs along the border; the outward part would work
    // against the return to c2.
    currentVelocity = c2 - c1;
    t->SetPosition(SmoothDamp(placed, c2, backVelocity, inertiaSmoothDamp, platform::Time::deltaTime()));
}

platform::Vector3 SlideMoveCamera::SmoothDamp(const platform::Vector3& current, const platform::Vector3& target,
                                              platform::Vector3& velocity, float smoothTime, float deltaTime) {
    // The lower limit on smoothTime keeps omega finite when the time is set to zero.
    float omega = 2 / std::max(smoothTime, 1e-4f);
    float x = omega * deltaTime;
    float k = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    platform::Vector3 change = current - target;
    platform::Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * k;
    platform::Vector3 result = target + (change + temp) * k;
    // The product is positive when the result has passed the target. Going from 0 to 10, a result
    // of 10.5 gives 10 * 0.5 > 0, so the target is returned and the velocity cleared.
    if (glm::dot(target - current, result - target) > 0) {
        velocity = platform::Vector3(0);
        return target;
    }
    return result;
}
