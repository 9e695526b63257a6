#pragma once
#include "platform/core/Event.h"
#include "ui/panels/money/CountableCurrencyBlock.h"

// The HUD's soft-currency counter, bound to the player's balance. Several panels may hold it open at once.
class MoneyInfoBlock : public CountableCurrencyBlock {
public:
    void Awake() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;
    int ActiveMoneyCount() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription moneyChanged_;
};
