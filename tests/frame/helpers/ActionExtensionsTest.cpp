/*
 * Tests raising an event through a wrapper that logs standard exceptions instead of passing them
 * on, and asking whether a subscription belongs to an event. Handlers append to a list or a sum,
 * which shows which of them ran and with what arguments. A log capture created before each raise
 * tells a swallowed exception from one that reached the caller.
 */
#include <gtest/gtest.h>

#include "frame/helpers/ActionExtensions.h"
#include "platform/core/Log.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A game exception of its own, outside the runtime-error family.
struct QuestAborted {
    int code;
};

TEST(SafeInvoke, RuntimeErrorIsLoggedAndEndsTheRaise) {
    platform::LogCapture log;
    platform::Event<int, std::string, float> event;
    std::vector<int> ran;
    event.SubscribeForever([&](int, std::string, float) { ran.push_back(1); });
    event.SubscribeForever([&](int, std::string, float) {
        ran.push_back(2);
        // In C++ this type derives from std::logic_error, so the wrapper has to catch more than
        // std::runtime_error.
        throw std::out_of_range("index 7");
    });
    event.SubscribeForever([&](int, std::string, float) { ran.push_back(3); });

    ActionExtensions::SafeInvoke(event, 1, "two", 3.0f);

    // The third handler does not run: the exception ends the raise for those subscribed later,
    // even though the caller sees none.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_EQ(log.Count(platform::LogLevel::Error), 1);
    const std::string& line = log.Entries().back().message;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(line.rfind("SafeInfoke Exception: ", 0), 0u) << line;
    EXPECT_NE(line.find("std::out_of_range"), std::string::npos) << line;
    EXPECT_NE(line.find("index 7"), std::string::npos) << line;

    // The event is usable again afterwards.
    ran.clear();
    // Removes the throwing handler; otherwise the second raise would be cut short as well.
    event.Clear();
    event.SubscribeForever([&](int v, std::string s, float f) { ran.push_back(v + static_cast<int>(s.size() + f)); });
    ActionExtensions::SafeInvoke(event, 1, "ab", 1.0f);
    // 1 + int(2 + 1.0) = 4, a value that needs all three arguments to arrive.
    EXPECT_EQ(ran, (std::vector<int>{4}));
}

TEST(SafeInvoke, ExceptionOutsideTheFamilyReachesTheCaller) {
    platform::LogCapture log;
    platform::Event<> none;
    none.SubscribeForever([] { throw QuestAborted{5}; });
    EXPECT_THROW(ActionExtensions::SafeInvoke(none), QuestAborted);
    platform::Event<const std::string&> one;
    one.SubscribeForever([](const std::string&) { throw QuestAborted{6}; });
    // The literal becomes a temporary string that lives until the call returns, long enough for a
    // handler taking it by reference.
    EXPECT_THROW(ActionExtensions::SafeInvoke(one, "x"), QuestAborted);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
}

TEST(SafeInvoke, EveryArityPassesItsArgumentsAndAnEmptyEventLogsNothing) {
    platform::LogCapture log;
    platform::Event<> e0;
    platform::Event<int> e1;
    platform::Event<int, int> e2;
    ActionExtensions::SafeInvoke(e0);
    ActionExtensions::SafeInvoke(e1, 1);
    ActionExtensions::SafeInvoke(e2, 1, 2);
    EXPECT_TRUE(log.Entries().empty());

    int sum = 0;
    e0.SubscribeForever([&] { sum += 1; });
    e1.SubscribeForever([&](int a) { sum += a; });
    e2.SubscribeForever([&](int a, int b) { sum += a * b; });
    ActionExtensions::SafeInvoke(e0);
    ActionExtensions::SafeInvoke(e1, 10);
    ActionExtensions::SafeInvoke(e2, 10, 10);
    // 1 from the empty call, 10 from one argument and 10 * 10 from two; a lost or doubled raise
    // would change the sum.
    EXPECT_EQ(sum, 111);
}

TEST(IsEventHandlerRegistered, KnowsItsOwnLiveSubscriptions) {
    platform::Event<int> event, other;
    platform::Subscription none;
    // A default-made subscription belongs to no event and must be answered with false.
    EXPECT_FALSE(ActionExtensions::IsEventHandlerRegistered(event, none));
    platform::Subscription mine = event.Subscribe([](int) {});
    platform::Subscription theirs = other.Subscribe([](int) {});
    EXPECT_TRUE(ActionExtensions::IsEventHandlerRegistered(event, mine));
    EXPECT_FALSE(ActionExtensions::IsEventHandlerRegistered(event, theirs));
    mine.Reset();
    // Once reset, the same subscription object no longer counts, though the event still exists.
    EXPECT_FALSE(ActionExtensions::IsEventHandlerRegistered(event, mine));
}

}  // namespace
