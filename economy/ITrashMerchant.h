#pragma once
#include "platform/core/Event.h"

// A merchant who takes the player's things for money, as the tutorial's analytics hear it.
class ITrashMerchant {
public:
    virtual ~ITrashMerchant() = default;
    // Raised after each exchange of the player's things.
    virtual platform::Event<>& OnExchangedResources() = 0;
};
