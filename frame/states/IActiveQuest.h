#pragma once
#include <optional>

class ThingConfig;

// What the active quest wants brought: a kind of thing and how many are still wanted.
struct WantedThings {
    ThingConfig* thing = nullptr;
    int amount = 0;
};

// The level's active quest, as a reseller asks it.
class IActiveQuest {
public:
    virtual ~IActiveQuest() = default;
    // None when no quest is active or the active one wants no things.
    virtual std::optional<WantedThings> ActiveQuestWants() const = 0;
};
