/*
 * Lets other code ask what a construction still needs, whether it is done and how far its quest
 * has come, without knowing how it is filled.
 */
#pragma once
#include "economy/ILockable.h"
#include "economy/constructions/IQuestProgress.h"
#include "platform/core/Event.h"

#include <map>

class ThingConfig;

// A structure built by filling a pattern of things.
class IBuildableConstruction : public ILockable, public IQuestProgress {
public:
    using ThingCounts = std::map<ThingConfig*, int>;

    virtual bool IsCompleted() const = 0;
    virtual bool IsBuilt() const = 0;
    virtual bool BuiltByDefault() const = 0;
    virtual platform::Event<>& OnBuilt() = 0;
    virtual platform::Event<ThingConfig*>& OnThingPlaced() = 0;
    // ThingCounts is ordered by pointer value, so its iteration order carries no meaning.
    virtual ThingCounts RemainsToBringThingCount() const = 0;
    virtual ThingCounts TotalThingCount() const = 0;
};
