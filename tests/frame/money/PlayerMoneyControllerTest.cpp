/*
 * Runs the money controller through a table of additions and spendings and checks every change in
 * four places: the controller's balance, the stored preference, the subscribers and the analytics
 * file. Each row starts from wiped preferences and a removed analytics file, so nothing carries
 * over from the row before. A second test lets one controller store a balance and expects a new
 * one to read it back.
 */
#include "frame/kit/KitFixture.h"
#include "frame/money/PlayerMoneyController.h"
#include "platform/core/Prefs.h"

#include <limits>
#include <optional>

class PlayerMoney : public KitFixture {};

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
}  // namespace

TEST_F(PlayerMoney, BalanceChangesAreStoredToldAndReported) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // the balance in the store before
        bool add;
        int count;
        const char* place;
        bool useAnalytics;
        int expected;
        // Only spending past zero logs the error; the row that adds -80 to 50 ends at -30 without
        // one.
        bool logsError;
        const char* event;  // analytics event, nullptr for none
        int reportedTotal;
    };
    const Case cases[] = {
        {"income", 120, true, 50, "map", true, 170, false, "soft_income", 120},
        {"income without a stored balance", std::nullopt, true, 5, "quests", true, 5, false, "soft_income", 0},
        {"cloud restore lowers without clamping", 50, true, -80, "loading", false, -30, false, nullptr, 0},
        {"spending more than the balance", 50, false, 80, "upgrade", false, 0, true, "soft_outcome", 50},
        {"spending", 50, false, 20, "buy_item", false, 30, false, "soft_outcome", 50},
        {"income saturates at the top", kMax - 10, true, 100, "trash", true, kMax, false, "soft_income", kMax - 10},
        {"negative income saturates at the bottom", kMin + 10, true, -100, "loading", false, kMin, false, nullptr, 0},
        {"negative spending saturates at the top", kMax - 10, false, -100, "upgrade", false, kMax, false,
         "soft_outcome", kMax - 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(folders.data.File("kit_analytics.jsonl"));
        platform::Prefs::DeleteAll();
        // The store must be filled before the controller is built, because its balance is checked
        // straight after construction.
        if (c.stored) platform::Prefs::SetInt("Fpsfmnk", *c.stored);
        Kit();
        PlayerMoneyController money;
        EXPECT_EQ(money.MoneyCount(), c.stored.value_or(0));
        std::vector<int> told;
        auto sub = money.OnMoneyChanged.Subscribe([&](int balance) { told.push_back(balance); });
        // Taken after construction, so the later check counts just the change itself: exactly one
        // save.
        int saves = platform::Prefs::SaveCount();
        platform::LogCapture log;
        if (c.add)
            money.AddMoney(c.count, c.place, c.useAnalytics);
        else
            money.SubstractMoney(c.count, c.place);
        EXPECT_EQ(money.MoneyCount(), c.expected);
        // The fallback 12345 is no row's expected balance, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(platform::Prefs::GetInt("Fpsfmnk", 12345), c.expected);
        EXPECT_EQ(platform::Prefs::SaveCount(), saves + 1);
        // Subscribers hear once, with the final balance: spending 80 from 50 tells 0, not -30.
        EXPECT_EQ(told, std::vector<int>{c.expected});
        EXPECT_EQ(log.Contains(platform::LogLevel::Error, "Wtf? Money less than zero!"), c.logsError);
        auto lines = AnalyticsLines();
        if (!c.event) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]["event"], c.event);
        // The event carries the amount asked for and the balance before the change: spending 80
        // from 50 reports 80 and 50, though only 50 could be taken.
        EXPECT_EQ(lines[0]["amount"], c.count);
        EXPECT_EQ(lines[0]["total"], c.reportedTotal);
        EXPECT_EQ(lines[0]["place"], c.place);
    }
}

TEST_F(PlayerMoney, BalanceSurvivesANewController) {
    Kit();
    {
        PlayerMoneyController money;
        money.AddMoney(40, "finish", true);
    }
    platform::Prefs::Open(platform::Prefs::FilePath());  // read back from the file
    PlayerMoneyController again;
    EXPECT_EQ(again.MoneyCount(), 40);
}
