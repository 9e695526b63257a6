#pragma once
#include "platform/core/Event.h"

#include <string>

// The soft-currency balance: stored at every change, told to listeners and reported to analytics with a source
// tag. The balance saturates at the ends of the 32-bit range instead of wrapping.
class PlayerMoneyController {
public:
    static constexpr const char* playerPrefsKey = "Fpsfmnk";

    // Reads the balance from the preferences store (0 without the key).
    PlayerMoneyController();

    void AddMoney(int count, const std::string& place, bool useAnalytics);
    // A balance that would go below 0 is logged and becomes 0; analytics always get the requested count.
    void SubstractMoney(int count, const std::string& place);

    int MoneyCount() const { return moneyCount_; }
    // In memory only.
    void SetMoneyCount(int value) { moneyCount_ = value; }

    platform::Event<int> OnMoneyChanged;

private:
    void Store(long long balance);

    int moneyCount_;
};
