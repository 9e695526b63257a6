#pragma once
#include "platform/core/FieldIO.h"

#include <utility>

namespace platform {

// Shapes of a tween's progress over its time. Linear is the default.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value passes back and forth between start and end an odd number of times and ends at the end; the
    // In/Out forms speed the passes up or slow them down.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

inline constexpr float DEFAULT_EASE_OVERSHOOT = 1.70158f;
inline constexpr float DEFAULT_EASE_PERIOD = 0;

// The eased progress for t in [0, 1]; t = 0 gives 0 and t = 1 gives 1 for every ease.
// overshootOrAmplitude: the overshoot of the Back eases, the amplitude (at least 1) of the Elastic ones and the
// number of passes of the Flash ones (rounded up to an odd count). period: of the Elastic eases (0: 0.3).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = DEFAULT_EASE_OVERSHOOT,
                   float period = DEFAULT_EASE_PERIOD);

template <>
struct EnumNames<Ease> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, Ease> values[] = {
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash},
        {"InFlash", Ease::InFlash},
        {"OutFlash", Ease::OutFlash},
        {"InOutFlash", Ease::InOutFlash},
    };
};

}  // namespace platform
