#pragma once
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"

// Scenery that rises in tilted strokes timed by its animation (OnStroke) and sinks back to near its start once it
// has risen maxHeight.
class Jellyfish : public platform::Component {
public:
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;

    enum class MovingState { None = 0, Up = 10, Down = 20 };

    platform::Ref<platform::Animator> selfAnimator;
    float maxHeight = 10;
    float strokeForce = 2;
    float goDownSpeed = 1;
    Vector2 randomRotation{-0.5f, 0.5f};
    Vector2 availableRange{2, 2};
    platform::AnimationCurve strokeForceCurve;
    platform::AnimationClip* strokeClip = nullptr;
    float upRotationSpeed = 0.9f;
    float downRotationSpeed = 0.2f;

    MovingState curState = MovingState::None;
    float startHeight = 0;
    Vector3 startCenterPos{0};
    Vector3 startPos{0};
    Vector3 upStartPos{0};
    Vector3 startStrokePos{0};
    Vector3 strokeDirection{0, 1, 0};
    Vector3 nextStrokeDirection{0, 1, 0};
    platform::Quaternion nextStrokeRotation = platform::IdentityRotation();
    float time = 0;
    float rotationSpeed = 1;

    template <class V>
    void Fields(V& v) {
        v("selfAnimator", selfAnimator);
        v("maxHeight", maxHeight);
        v("strokeForce", strokeForce);
        v("goDownSpeed", goDownSpeed);
        v("randomRotation", randomRotation);
        v("availableRange", availableRange);
        v("strokeForceCurve", strokeForceCurve);
        v("strokeClip", strokeClip);
        v("upRotationSpeed", upRotationSpeed);
        v("downRotationSpeed", downRotationSpeed);
    }

    void Start() override;
    void FixedUpdate() override;
    // Called by the stroke animation at the moment of the stroke.
    void OnStroke();
    void CheckHeight();
    float curHeight() const;
    // newP, held within max of centerP when their absolute values differ by more than max.
    static float GetFloatOffset(float newP, float centerP, float max);

private:
    void DrawNextStroke();
    void SetUp(bool up);
    float StrokeLength() const;
};
