/*
 * Checks what AnimationCurve returns at and between its keys, how it orders and refuses keys, and
 * how it is read from and written to JSON fields. A Keyframe lists time, value, incoming tangent
 * and outgoing tangent. The field tests go through Authored, whose one Fields method serves both
 * the reader and the writer.
 */
#include <gtest/gtest.h>

#include "platform/core/FieldIO.h"
#include "platform/core/Log.h"
#include "platform/tween/AnimationCurve.h"

#include <limits>

using platform::AnimationCurve;
using platform::Json;
using platform::Keyframe;

TEST(AnimationCurve, EvaluatesAtKeyPoints) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0.3f, 1, 1);
    const AnimationCurve easeInOut = AnimationCurve::EaseInOut(0, 0, 1, 1);
    // A hump: up with slope 4, down with slope -4.
    const AnimationCurve hump({Keyframe{0, 0, 0, 4}, Keyframe{1, 0, -4, 0}});
    const AnimationCurve threeKeys({Keyframe{0, 0, 0, 0}, Keyframe{1, 2, 0, 0}, Keyframe{2, 0, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    };
    // The values follow from cubic Hermite interpolation. EaseInOut at 0.25 is 3 * 0.0625 - 2 *
    // 0.015625 = 0.15625, and the hump at 0.5 gets 0.125 * 4 from each tangent, which makes 1.
    const Case cases[] = {
        {&linear, 0, 0.3f},       {&linear, 0.5f, 0.65f},        {&linear, 1, 1},       {&linear, -2, 0.3f},
        {&linear, 3, 1},  // clamped outside the keys
        {&easeInOut, 0.5f, 0.5f}, {&easeInOut, 0.25f, 0.15625f}, {&hump, 0.5f, 1},      {&hump, 0.25f, 0.75f},
        {&threeKeys, 1, 2},       {&threeKeys, 1.5f, 1},         {&threeKeys, 0.5f, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.curve->Evaluate(c.t), c.expected, 1e-5) << "at " << c.t;
}

TEST(AnimationCurve, EdgeShapes) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_EQ(AnimationCurve({Keyframe{2, 7, 0, 0}}).Evaluate(-1), 7);
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent turns the segment into a step: it holds 1 until the next key's time is
    // reached, then jumps to 5.
    AnimationCurve step({Keyframe{0, 1, 0, inf}, Keyframe{1, 5, inf, 0}});
    EXPECT_EQ(step.Evaluate(0.9f), 1);
    EXPECT_EQ(step.Evaluate(1), 5);
    // Keys given out of order are sorted; a second key at the same time is refused.
    AnimationCurve c({Keyframe{1, 1, 0, 0}, Keyframe{0, 0, 0, 0}});
    EXPECT_EQ(c.keys().front().time, 0);
    EXPECT_EQ(c.AddKey(1, 3), -1);
    // AddKey returns the index of the new key, here 1 because 0.5 falls between 0 and 1. The
    // refused key returned -1 and left the length alone.
    EXPECT_EQ(c.AddKey(0.5f, 3), 1);
    EXPECT_EQ(c.length(), 3);
}

namespace {
struct Authored {
    AnimationCurve yCurve;
    float speed = 0;
    template <class V>
    void Fields(V& v) {
        v("yCurve", yCurve);
        v("speed", speed);
    }
};

// The initial curve is set before reading, so a test can see whether a failed read left it in
// place.
Authored ReadAuthored(const Json& fields, const AnimationCurve& initial = {}) {
    Authored a;
    a.yCurve = initial;
    platform::ReadContext ctx;
    platform::FieldReader reader(fields, ctx);
    a.Fields(reader);
    return a;
}
}  // namespace

TEST(AnimationCurve, ReadsAuthoredFieldsInEachForm) {
    // The same hump in two forms, as arrays of four numbers and as named members.
    const Json forms[] = {
        Json::parse(R"({"yCurve": [[0, 0, 0, 4], [1, 0, -4, 0]]})"),
        Json::parse(R"({"yCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 4},
                                            {"time": 1, "value": 0, "inTangent": -4}]}})"),
    };
    for (const Json& form : forms) {
        Authored a = ReadAuthored(form);
        ASSERT_EQ(a.yCurve.length(), 2) << form.dump();
        EXPECT_NEAR(a.yCurve.Evaluate(0.5f), 1, 1e-5) << form.dump();
    }
    // What is written reads back the same.
    Authored a = ReadAuthored(forms[0]);
    platform::WriteContext wctx;
    platform::FieldWriter writer(wctx);
    a.Fields(writer);
    Authored back = ReadAuthored(writer.Result());
    EXPECT_NEAR(back.yCurve.Evaluate(0.25f), a.yCurve.Evaluate(0.25f), 1e-6);
}

TEST(AnimationCurve, BrokenAuthoredCurveLogsAndKeepsItsKeys) {
    const AnimationCurve initial = AnimationCurve::Linear(0, 0, 1, 1);
    // The curve is a plain number, then has a text as a time, then a key of three numbers. The
    // last two show that a key list is refused as a whole, with one error.
    for (const char* text : {R"({"yCurve": 3, "speed": 2})", R"({"yCurve": [[0, 0], ["a", 1]], "speed": 2})",
                             R"({"yCurve": [[0, 0, 1]], "speed": 2})"}) {
        platform::LogCapture log;
        Authored a = ReadAuthored(Json::parse(text), initial);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << text;
        EXPECT_EQ(a.yCurve.length(), 2) << text;
        EXPECT_EQ(a.speed, 2) << "the other fields still read: " << text;
    }
}
