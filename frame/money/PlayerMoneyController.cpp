/*
 * Changes made by AddMoney and SubstractMoney are worked out in 64 bits and pass through Store,
 * which updates the field, saves it and then raises OnMoneyChanged. Analytics are told last, with
 * the balance from before the change.
 */
#include "frame/money/PlayerMoneyController.h"

#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <algorithm>
#include <limits>

PlayerMoneyController::PlayerMoneyController() : moneyCount_(platform::Prefs::GetInt(playerPrefsKey, 0)) {}

void PlayerMoneyController::Store(long long balance) {
    constexpr long long low = std::numeric_limits<int>::min();
    constexpr long long high = std::numeric_limits<int>::max();
    moneyCount_ = static_cast<int>(std::clamp(balance, low, high));
    platform::Prefs::SetInt(playerPrefsKey, moneyCount_);
    platform::Prefs::Save();
    OnMoneyChanged.Raise(moneyCount_);
}

void PlayerMoneyController::AddMoney(int count, const std::string& place, bool useAnalytics) {
    int old = moneyCount_;
    // Widened before adding, because int overflow is undefined: 2147483640 + 10 reaches Store as
    // 2147483650 and is kept as 2147483647.
    Store(static_cast<long long>(old) + count);
    if (useAnalytics) TovikSceneAnalHelper::SoftIncome(count, old, place);
}

void PlayerMoneyController::SubstractMoney(int count, const std::string& place) {
    int old = moneyCount_;
    long long balance = static_cast<long long>(old) - count;
    if (balance < 0) {
        platform::Log::Error("Wtf? Money less than zero!");
        // With 30 held, a request for 50 stores 0, while analytics get 50 and 30.
        balance = 0;
    }
    Store(balance);
    TovikSceneAnalHelper::SoftOutcome(count, old, place);
}
