/*
 * Binds the currency counter to the player's money and counts show requests, so several users can
 * share one block. It is registered in the in-game context from Awake to OnDestroy.
 */
#include "ui/panels/money/MoneyInfoBlock.h"

#include "frame/Game.h"
#include "frame/money/PlayerMoneyController.h"
#include "frame/states/InGameContext.h"
#include "platform//core/Registration.h"
#include "platform/anim/Animator.h"

BLOCKYARD_REGISTER(MoneyInfoBlock);

void MoneyInfoBlock::Show() {
    // Surplus Hide calls push the count below zero; starting again from 0 lets this Show count as
    // one.
    if (showsCount < 0) showsCount = 0;
    ++showsCount;
    CanvasGroupPanel::Show();
}

void MoneyInfoBlock::Hide() {
    --showsCount;
    // After two Shows the first Hide leaves the block up and the second closes it.
    if (showsCount <= 0) CanvasGroupPanel::Hide();
}

int MoneyInfoBlock::ActiveMoneyCount() {
    ::PlayerMoneyController* money = Game::PlayerMoneyController();
    return money ? money->MoneyCount() : 0;
}

void MoneyInfoBlock::OnEnable() {
    CountableCurrencyBlock::OnEnable();
    if (!autoUpdate) return;
    if (::PlayerMoneyController* money = Game::PlayerMoneyController())
        moneyChanged_ = money->OnMoneyChanged.Subscribe([this](int value) { OnCurrencyCountChanged(value); });
}

void MoneyInfoBlock::OnDisable() {
    CountableCurrencyBlock::OnDisable();
    // The handler captures this block, so it must not outlive the enabled state.
    moneyChanged_.Reset();
}

void MoneyInfoBlock::Awake() {
    CountableCurrencyBlock::Awake();
    InGameContext::Enter<MoneyInfoBlock>(this);
}

void MoneyInfoBlock::OnDestroy() {
    CountableCurrencyBlock::OnDestroy();
    InGameContext::Leave<MoneyInfoBlock>(this);
}
