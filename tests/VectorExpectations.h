#pragma once
#include "platform/core/Math.h"

#include <gtest/gtest.h>

namespace testing_support {

// Each component of actual within eps of expected's.
inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace testing_support
