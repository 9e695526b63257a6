#pragma once
#include "platform/core/Json.h"

#include <functional>
#include <optional>
#include <string>

// A cloud object kept by a service above the frame (inventory, upgrades, riding animals): its key, how the
// running game writes it and how a cloud copy is applied. The composition root registers one per service.
struct CloudRecordSource {
    std::string key;
    std::function<std::optional<platform::Json>()> save;
    std::function<void(const std::optional<platform::Json>&)> load;
};
