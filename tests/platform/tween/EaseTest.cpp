/*
 * Checks EvaluateEase against fixed points of its curves. One test walks the named eases through
 * the EnumNames table, so an ease added to that table is covered without a change here. The others
 * compare chosen inputs with hand-worked results and pin the pass count of Flash.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

using platform::Ease;
using platform::EnumNames;
using platform::EvaluateEase;

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (const auto& [name, ease] : EnumNames<Ease>::values) {
        EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-5) << name;
        EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-5) << name;
        // Inputs outside 0..1 tell a clamp from a curve that runs on: unclamped, a square at -0.5
        // would give 0.25, not 0.
        EXPECT_NEAR(EvaluateEase(ease, -0.5f), 0, 1e-5) << name << " clamps before the start";
        EXPECT_NEAR(EvaluateEase(ease, 1.5f), 1, 1e-5) << name << " clamps after the end";
    }
}

TEST(Ease, KeyPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 1.0f / 32},
        {Ease::OutBack, 0.5f, 1 + 0.25f * (2.70158f * -0.5f + 1.70158f)},  // overshoots past 1
        {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},        // dips below 0
        {Ease::OutBounce, 1 / 2.75f, 1},
        {Ease::Flash, 1.0f / 3, 1},  // three passes by default: up, down, up
        {Ease::Flash, 2.0f / 3, 0},
        {Ease::Flash, 0.5f, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, FlashPassCountIsOddSoItEndsAtTheEnd) {
    // Four passes asked: five made.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.2f, 4), 1, 1e-5);
    // Five passes last 0.2 each, so 0.2 is a peak, 0.4 a trough and 1 a peak again; an even count
    // would finish at 0.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.4f, 4), 0, 1e-5);
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 1, 4), 1, 1e-5);
    // One pass is the linear ease.
    EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.3f, 1), 0.3f, 1e-5);
}
