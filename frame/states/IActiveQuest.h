#pragma once
#include "frame/states/InGameContext.h"

#include <optional>

class ThingConfig;

// What the active quest wants brought: a kind of thing and how many are still wanted.
struct WantedThings {
    ThingConfig* thing = nullptr;
    int amount = 0;
};

// The level's quests as the frame and the world ask them: the reseller asks for the active quest, the boost
// offers whether the level's last quest chain is current.
class IActiveQuest {
public:
    virtual ~IActiveQuest() = default;
    // None when no quest is active or the active one wants no things.
    virtual std::optional<WantedThings> ActiveQuestWants() const = 0;
    // Whether the level's last quest chain (or none, past the last) is current; false before the chains are made.
    virtual bool IsLastChainCurrent() const = 0;

    // Whether the current level is on its last quest chain; true for a level without quests.
    static bool CurrentLevelOnLastChain();
};

inline bool IActiveQuest::CurrentLevelOnLastChain() {
    const IActiveQuest* quests = InGameContext::Find<IActiveQuest>();
    return !quests || quests->IsLastChainCurrent();
}
