#pragma once
#include "platform/core/EnumNames.h"

#include <cstdint>
#include <utility>

// Whether generation keeps a quest: fake quests are dropped, the last kind in every level but the first.
enum class QuestGenerationType : int32_t { Default = 0, Fake = 10, FakeIfNoFirstLevel = 20 };

template <>
struct platform::EnumNames<QuestGenerationType> {
    static constexpr bool defined = true;
    static constexpr std::pair<const char*, QuestGenerationType> values[] = {
        {"Default", QuestGenerationType::Default},
        {"Fake", QuestGenerationType::Fake},
        {"FakeIfNoFirstLevel", QuestGenerationType::FakeIfNoFirstLevel}};
};
