#pragma once
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Resources.h"

#include <cstdint>
#include <utility>

// The kinds of health bar the interface has templates for.
enum class HealthBarType : int32_t { Default = 0, UserUnit = 100, Enemy = 1000, EnemyBoss = 1100 };

template <>
struct platform::EnumNames<HealthBarType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, HealthBarType> values[] = {{"Default", HealthBarType::Default},
                                                                       {"UserUnit", HealthBarType::UserUnit},
                                                                       {"Enemy", HealthBarType::Enemy},
                                                                       {"EnemyBoss", HealthBarType::EnemyBoss}};
};

// Which bar a unit's health shows and how far above the usual height.
struct HealthBarOptions {
    ::HealthBarType HealthBarType = ::HealthBarType::Default;
    platform::Template* CustomPrefab = nullptr;  // a bar template of its own, before the kind's
    platform::Vector3 AditionalWorldOffset{0};

    static HealthBarOptions Default() { return {}; }

    template <class V>
    void Fields(V& v) {
        v("HealthBarType", HealthBarType);
        v("CustomPrefab", CustomPrefab);
        v("AditionalWorldOffset", AditionalWorldOffset);
    }
};
