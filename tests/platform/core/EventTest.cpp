#include <gtest/gtest.h>

#include "platform/core/Event.h"

#include <memory>
#include <vector>

using namespace platform;

TEST(EventTest, ChangesDuringARaise) {
    Event<int> ev;
    std::vector<std::string> calls;
    Subscription late, second;
    Subscription first = ev.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Reset();  // a later handler leaves: skipped at once
        if (!late.Active()) late = ev.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
        if (v == 1) ev.Raise(2);  // nested raise
    });
    second = ev.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    ev.Raise(1);
    // "late" joined during the outer raise: only the nested raise, which began after, calls it.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "late 2"}));
    calls.clear();
    first.Reset();
    ev.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"late 3"}));
}

TEST(EventTest, SubscriptionEndsWithItsOwnerAndOutlivesTheEvent) {
    int n = 0;
    Subscription kept;
    {
        Event<> ev;
        {
            Subscription s = ev.Subscribe([&] { ++n; });
            ev.Raise();
        }
        ev.Raise();
        kept = ev.Subscribe([&] { ++n; });
        EXPECT_EQ(ev.Count(), 1);
    }
    kept.Reset();  // the event is gone: nothing happens
    EXPECT_EQ(n, 1);
}

TEST(EventTest, OwnerDestroyedDuringRaise) {
    auto owner = std::make_unique<Event<>>();
    int after = 0;
    owner->SubscribeForever([&] { owner.reset(); });
    owner->SubscribeForever([&] { ++after; });
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);  // the raise in progress finishes its list
}
