/*
 * Exercises a boolean that several holders vote on, each under its own token, with the votes
 * combined by OR or AND. Tokens may be objects, generated values or text, and a later vote under
 * the same token replaces the earlier one. A recorder subscribed before the votes shows that a
 * change is raised only when the combined result flips. The remaining tests cover destroyed
 * holders, a null token and a handler that throws.
 */
#include <gtest/gtest.h>

#include "frame/flags/TokenBool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <vector>

namespace {

using Type = TokenBool::ResultCalculationType;

// The handler captures this, so a Recorder must stay where it was built; a copy's list would not
// receive the changes.
struct Recorder {
    std::vector<bool> changes;
    platform::Subscription sub;
    explicit Recorder(TokenBool& flag) {
        sub = flag.OnChange.Subscribe([this](bool v) { changes.push_back(v); });
    }
};

TEST(TokenBool, OrFlagHeldUntilEveryHolderReleases) {
    platform::Engine engine;
    auto* a = platform::GameObject::Create("A");
    auto* b = platform::GameObject::Create("B");
    TokenBool flag(false, Type::OR);
    Recorder rec(flag);
    EXPECT_FALSE(flag.Value());
    flag.SetValue(true, a);
    EXPECT_TRUE(flag.Value());
    flag.SetValue(true, b);
    // If votes were counted rather than kept per token, this repeat would need a second release
    // from b.
    flag.SetValue(true, b);  // same vote again
    flag.SetValue(false, a);
    EXPECT_TRUE(flag.Value());  // b still holds it
    flag.SetValue(false, b);
    EXPECT_FALSE(flag.Value());
    // Five votes but two changes: the first vote turns the flag on and the last release turns it
    // off.
    EXPECT_EQ(rec.changes, (std::vector<bool>{true, false}));
}

TEST(TokenBool, DefaultCountsOnlyUntilTheFirstVote) {
    struct Case {
        bool defaultValue;
        Type type;
        std::vector<std::pair<int, bool>> votes;  // token index, vote
        bool expected;
        std::vector<bool> changes;
    };
    // In the third row a default of false counted as an AND vote would hold the result at false;
    // the single true vote makes it true, so the default has dropped out.
    const std::vector<Case> cases = {
        {true, Type::OR, {}, true, {}},
        {true, Type::OR, {{0, false}}, false, {false}},
        {false, Type::AND, {{0, true}}, true, {true}},
        {false, Type::AND, {{0, true}, {1, false}}, false, {true, false}},
        {true, Type::AND, {{0, true}, {1, true}}, true, {}},
    };
    for (const Case& c : cases) {
        std::vector<TokenBool::Token> tokens = {TokenBool::Token::New(), TokenBool::Token::New()};
        TokenBool flag(c.defaultValue, c.type);
        Recorder rec(flag);
        for (auto [index, vote] : c.votes)
            flag.SetValue(vote, tokens[index]);
        EXPECT_EQ(flag.Value(), c.expected);
        EXPECT_EQ(rec.changes, c.changes);
    }
}

TEST(TokenBool, TextTokensWithTheSameCharactersShareOneVote) {
    TokenBool flag(false, TokenBool::ResultCalculationType::OR);
    std::string first = "Elevator_Lock";
    std::string second = std::string("Elevator_") + "Lock";
    flag.SetValue(true, first);
    // Two separate buffers, passed once as a string and once as a C string. Were they two tokens,
    // the first true vote would keep the OR flag on.
    flag.SetValue(false, second.c_str());
    EXPECT_FALSE(flag.Value());
}

TEST(TokenBool, AHolderThatLeavesKeepsItsVoteAndANewObjectVotesApart) {
    platform::Engine engine;
    TokenBool flag(false, Type::OR);
    auto* leaving = platform::GameObject::Create("Leaving");
    flag.SetValue(true, leaving);
    platform::DestroyImmediate(leaving);
    // A new object (possibly at the same address) is a different holder: its release does not free the flag.
    auto* newcomer = platform::GameObject::Create("Newcomer");
    flag.SetValue(false, newcomer);
    EXPECT_TRUE(flag.Value());
}

TEST(TokenBool, MissingTokenIsLoggedAndRecordsNoVote) {
    platform::LogCapture log;
    TokenBool flag(false, Type::OR);
    // The cast gives the null pointer an object type, which selects the object form of the token.
    flag.SetValue(true, static_cast<const platform::Object*>(nullptr));
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST(TokenBool, HandlerExceptionReachesTheCallerWithTheVoteStored) {
    TokenBool flag(false, Type::OR);
    flag.OnChange.SubscribeForever([](bool) { throw std::runtime_error("handler"); });
    auto token = TokenBool::Token::New();
    EXPECT_THROW(flag.SetValue(true, token), std::runtime_error);
    // The vote is stored before handlers run, so an exception from one does not undo it.
    EXPECT_TRUE(flag.Value());
}

}  // namespace
