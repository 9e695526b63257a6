#pragma once
#include "platform/core/Event.h"

#include <functional>

// A backpack as the HUD reads it: what it carries, its capacity, and when either changes.
class IBackPackView {
public:
    virtual ~IBackPackView() = default;
    virtual int Count() const = 0;
    virtual int MaxThingsCount() const = 0;
    virtual int DefaultThingsCount() const = 0;
    virtual bool IsFull() const = 0;
    [[nodiscard]] virtual platform::Subscription SubscribeThingAdded(std::function<void()> handler) = 0;
    [[nodiscard]] virtual platform::Subscription SubscribeThingRemoved(std::function<void()> handler) = 0;
    [[nodiscard]] virtual platform::Subscription SubscribeSizeChanged(std::function<void()> handler) = 0;
};
