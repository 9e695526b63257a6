/*
 * Maps progress to an eased value through one switch, with helpers for the bounce, elastic and
 * flash shapes. Many Out forms mirror their In form as 1 - f(1 - t), and many InOut forms join two
 * half-size copies at t = 0.5. Progress is clamped first, so the formulas below can rely on 0 to
 * 1.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Four parabolas of equal steepness, each shifted and lifted so that neighbours meet at 1. At t =
// 2 / d the second gives 0.25 + 0.75 = 1, and at t = 1 the last gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float amplitude, float period) {
    // The formula leaves a small remainder at 0, so both ends are returned exactly.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    float p = period > 0 ? period : 0.3f;
    // An amplitude below 1 is raised to 1, since asin(1 / a) needs an argument of at most 1.
    float a = std::max(1.0f, amplitude);
    // This shift makes the wave reach 1 at t = 1 for whatever amplitude is used. With a = 1 and p
    // = 0.3 it is a quarter period, 0.075.
    float s = p / (2 * PI) * std::asin(1 / a);
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * PI) / p));
}

// Passes between 0 and 1: a triangle wave over an odd count of passes, so it ends at 1.
float FlashWave(float t, float passes) {
    // 0 or a negative count becomes 1, and 4 becomes 5.
    int n = std::max(1, static_cast<int>(std::ceil(passes)));
    if (n % 2 == 0) ++n;
    float x = t * n;
    // At t = 1, x equals n; the cap keeps it in the last pass with within = 1. With 3 passes, t =
    // 0.4 gives x = 1.2, so pass 1 runs backwards and returns 0.8.
    int pass = std::min(n - 1, static_cast<int>(x));
    float within = x - pass;
    return pass % 2 == 0 ? within : 1 - within;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshootOrAmplitude, float period) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float s = overshootOrAmplitude;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * PI / 2);
        case Ease::OutSine:
            return std::sin(t * PI / 2);
        case Ease::InOutSine:
            return -(std::cos(PI * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The factor 2 makes the halves meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives
            // 0.875. The cubic, quartic and quintic forms need 4, 8 and 16 for the same reason.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1 - std::pow(1 - t, 5.0f);
        case Ease::InOutQuint:
            return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
        case Ease::InExpo:
            // The power is still about 0.001 at t = 0, so that end is returned exactly; OutExpo
            // does the same at t = 1.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InElastic:
            return InElastic(t, s, period);
        case Ease::OutElastic:
            return 1 - InElastic(1 - t, s, period);
        case Ease::InOutElastic:
            return t < 0.5f ? InElastic(2 * t, s, period) / 2 : 1 - InElastic(2 - 2 * t, s, period) / 2;
        case Ease::InBack:
            // Negative while t is below s / (s + 1), which is the pull back before the start: with
            // the default overshoot, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::InOutBack: {
            float k = s * 1.525f;
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((k + 1) * 2 * t - k)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((k + 1) * (t * 2 - 2) + k) + 2) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash:
            return FlashWave(t, s);
        case Ease::InFlash:
            // Squaring t slows the early passes and speeds up the late ones: of 3 passes, the
            // first ends at about t = 0.577 instead of 0.333.
            return FlashWave(t * t, s);
        case Ease::OutFlash:
            return FlashWave(1 - (1 - t) * (1 - t), s);
        case Ease::InOutFlash:
            return FlashWave(t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2, s);
    }
    // Reached only by a value outside the enumerators, which then acts as linear.
    return t;
}

}  // namespace platform
