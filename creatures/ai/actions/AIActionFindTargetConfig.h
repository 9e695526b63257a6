/*
 * Holds the settings that AIActionFindTarget searches by, and the name table for its target type.
 */
#pragma once
#include "creatures/ai/AIActionBaseConfig.h"
#include "platform/core/EnumNames.h"

// Finds a target within reach.
class AIActionFindTargetConfig : public AIActionBaseConfig {
public:
    enum class TargetType : int32_t { UserUnit = 0 };

    TargetType targetType = TargetType::UserUnit;
    float maxDistance = 6;

    template <class V>
    void Fields(V& v) {
        v("targetType", targetType);
        v("maxDistance", maxDistance);
    }

    std::unique_ptr<IAIAction> CreateActionInstance() const override;
};

// Pairs each target type with its name. A type added to the enum needs its pair here and its own
// handling in AIActionFindTarget::FindTarget, which finds nothing for other types.
template <>
struct platform::EnumNames<AIActionFindTargetConfig::TargetType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, AIActionFindTargetConfig::TargetType> values[] = {
        {"UserUnit", AIActionFindTargetConfig::TargetType::UserUnit}};
};
