#pragma once
#include "platform/core/EnumNames.h"

#include <cstdint>
#include <utility>

// What one update of an action says about it.
enum class AIActionResult : int32_t { Finished = 0, InProgress = 10, Failed = 999 };

// How an action is updated: as usual, or to end it now.
enum class AIActionUpdateMode : int32_t { Default = 0, ForceFinish = 10 };
