/*
 * Moves a jellyfish through strokes and descents in the physics step. OnStroke starts a rise along
 * the direction drawn one stroke earlier; when the rise ends, CheckHeight either leaves the body
 * idle until the next stroke or starts the way down. Both movements share time as their progress
 * from 0 to 1, so it is reset whenever one of them starts. The turn toward nextStrokeRotation goes
 * on in every state.
 */
#include "world/scenery/Jellyfish.h"

#include "platform/core/Random.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(Jellyfish);
BLOCKYARD_REGISTER_METHOD(Jellyfish, OnStroke);

namespace {

// The body's up axis along the direction.
platform::Quaternion UpAlong(const platform::Vector3& direction) {
    return platform::LookRotation(direction) * platform::Euler(90, 0, 0);
}

}  // namespace

float Jellyfish::GetFloatOffset(float newP, float centerP, float max) {
    if (std::abs(std::abs(centerP) - std::abs(newP)) > max) return newP < centerP ? centerP - max : centerP + max;
    return newP;
}

float Jellyfish::curHeight() const {
    return transform()->position().y - startHeight;
}

float Jellyfish::StrokeLength() const {
    // FixedUpdate divides by this, so a missing clip or one without length counts as 1.
    const float length = strokeClip ? strokeClip->data.length : 0;
    return length > 0 ? length : 1;
}

void Jellyfish::SetUp(bool up) {
    if (platform::Animator* a = selfAnimator.Get()) a->SetBool("Up", up);
}

void Jellyfish::DrawNextStroke() {
    // The direction is not normalised: y stays 1, so a tilt adds sideways movement without costing
    // height.
    nextStrokeDirection = Vector3(platform::Random::Range(randomRotation.x, randomRotation.y), 1,
                                  platform::Random::Range(randomRotation.x, randomRotation.y));
    nextStrokeRotation = UpAlong(nextStrokeDirection);
}

void Jellyfish::Start() {
    curState = MovingState::None;
    startHeight = transform()->position().y;
    startCenterPos = startPos = transform()->position();
    SetUp(true);
    DrawNextStroke();
    transform()->SetRotation(nextStrokeRotation);
}

void Jellyfish::OnStroke() {
    curState = MovingState::Up;
    time = 0;
    startStrokePos = transform()->position();
    // The body has been turning toward this direction since it was drawn; drawing the next one now
    // makes it lean that way during this stroke.
    strokeDirection = nextStrokeDirection;
    DrawNextStroke();
    rotationSpeed = upRotationSpeed;
}

void Jellyfish::FixedUpdate() {
    const float dt = platform::Time::fixedDeltaTime();
    platform::Transform* t = transform();
    if (curState == MovingState::Up) {
        t->SetPosition(startStrokePos + strokeDirection * strokeForce * strokeForceCurve.Evaluate(time));
        time += dt / StrokeLength();
        if (time >= 1) {
            SetUp(true);
            curState = MovingState::None;
            // Has to follow the reset to None, because it may set Down.
            CheckHeight();
        }
    } else if (curState == MovingState::Down) {
        t->SetPosition(glm::mix(upStartPos, startPos, std::clamp(time, 0.0f, 1.0f)));
        // goDownSpeed is the vertical speed: 10 units of height at speed 2 take 5 seconds, and the
        // sideways return is spread over the same time.
        const float duration = goDownSpeed > 0 ? (upStartPos.y - startPos.y) / goDownSpeed : 0;
        time = duration > 0 ? time + dt / duration : 1;
        if (time >= 1) {
            SetUp(true);
            curState = MovingState::None;
        }
    }
    // Normalised linear interpolation the short way round.
    const platform::Quaternion from = t->rotation();
    // q and -q are the same rotation; a negative dot product means the blend would take the long
    // way.
    const platform::Quaternion to = glm::dot(from, nextStrokeRotation) < 0 ? -nextStrokeRotation : nextStrokeRotation;
    const float k = std::clamp(rotationSpeed * dt, 0.0f, 1.0f);
    t->SetRotation(glm::normalize(from * (1 - k) + to * k));
}

void Jellyfish::CheckHeight() {
    if (curHeight() < maxHeight) return;
    time = 0;
    curState = MovingState::Down;
    upStartPos = transform()->position();
    SetUp(false);
    rotationSpeed = downRotationSpeed;
    nextStrokeRotation = UpAlong(platform::Vectors::up);
    // The landing point is held around the first position, not the last landing point, so drift
    // cannot add up over many descents. The y of availableRange limits z.
    startPos = Vector3(GetFloatOffset(upStartPos.x, startCenterPos.x, availableRange.x), startPos.y,
                       GetFloatOffset(upStartPos.z, startCenterPos.z, availableRange.y));
}
