#pragma once
#include "platform/core/EnumNames.h"

#include <cstdint>
#include <utility>

// Where a builder puts the quests it makes: into the request's chain, or each into a new chain before or after it.
enum class QuestInsertionType : int32_t { Default = 0, NewChainBefore = 10, NewChainAfter = 20 };

template <>
struct platform::EnumNames<QuestInsertionType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, QuestInsertionType> values[] = {
        {"Default", QuestInsertionType::Default},
        {"NewChainBefore", QuestInsertionType::NewChainBefore},
        {"NewChainAfter", QuestInsertionType::NewChainAfter}};
};
