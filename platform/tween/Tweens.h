#pragma once
#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweeners.h"

#include <concepts>
#include <functional>
#include <memory>

namespace platform {

template <class T>
concept HasColor = requires(T& t, const Color& c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept HasAlpha = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept HasFillAmount = requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

// Starting tweens. Each runs from the value its target has when its delay is over; tweens on a transform are
// bound to it (killed silently once it is destroyed) and are killed with Kill(transform or its game object).
class Tweens {
public:
    static Tween MoveTo(Transform* t, const Vector3& end, float duration);
    static Tween LocalMoveTo(Transform* t, const Vector3& end, float duration);
    static Tween LocalJumpTo(Transform* t, const Vector3& end, float jumpPower, int numJumps, float duration);
    static Tween RotateTo(Transform* t, const Quaternion& end, float duration);
    static Tween LocalRotateTo(Transform* t, const Quaternion& end, float duration);
    static Tween ScaleTo(Transform* t, const Vector3& end, float duration);
    static Tween ScaleTo(Transform* t, float end, float duration) { return ScaleTo(t, Vector3(end), duration); }
    static Tween PunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween ShakeRotation(Transform* t, float duration, const Vector3& strength = Vector3(90), int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(Transform* t, float duration, float strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true) {
        return ShakeRotation(t, duration, Vector3(strength), vibrato, randomness, fadeOut);
    }

    // Any value by getter and setter; bound to the target when one is given.
    template <class T>
    static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, const T& end, float duration,
                    Object* target = nullptr) {
        auto core = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), end);
        return Start(std::move(core), target, duration);
    }
    static Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration,
                         Object* target = nullptr);

    // The colour of anything with color() and SetColor(Color): a material, a sprite, an image.
    template <HasColor T>
    static Tween ColorTo(T* target, const Color& end, float duration) {
        return To<Color>([target] { return static_cast<Color>(target->color()); },
                         [target](const Color& c) { target->SetColor(c); }, end, duration, ObjectOf(target));
    }
    // The opacity of anything with alpha() and SetAlpha(float): a canvas group.
    template <HasAlpha T>
    static Tween FadeTo(T* target, float end, float duration) {
        return FloatTo([target] { return static_cast<float>(target->alpha()); },
                       [target](float a) { target->SetAlpha(a); }, end, duration, ObjectOf(target));
    }
    // The fill of anything with fillAmount() and SetFillAmount(float): an image.
    template <HasFillAmount T>
    static Tween FillTo(T* target, float end, float duration) {
        return FloatTo([target] { return static_cast<float>(target->fillAmount()); },
                       [target](float f) { target->SetFillAmount(f); }, end, duration, ObjectOf(target));
    }

    static Sequence NewSequence();
    // Calls back after the delay (scaled time unless realTime).
    static Tween DelayedCall(float delay, std::function<void()> callback, bool realTime = false);

    // Kills the running tweens of a target, or of a game object and its components; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int ActiveCount();

private:
    static Tween Start(std::shared_ptr<TweenCore> core, Object* target, float duration);
    template <class T>
    static Object* ObjectOf(T* p) {
        if constexpr (std::is_base_of_v<Object, T>)
            return p;
        else if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<Object*>(p);
        else
            return nullptr;
    }
};

}  // namespace platform
