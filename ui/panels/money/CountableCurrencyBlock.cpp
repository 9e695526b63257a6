/*
 * Drives a currency counter that lags behind the real balance while coins fly. Spawning hands
 * coins to flyingMoneyController, LateUpdate moves them, and CountRoutine rewrites the number each
 * frame until none is left. A balance change or a new spawn restarts that routine. Amount labels
 * are a separate effect with their own pool and do not affect the number.
 */
#include "ui/panels/money/CountableCurrencyBlock.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "ui/UIExtensions.h"
#include "ui/panels/money/FlyingMoneysUIElement.h"

#include <string>

using namespace platform;

void CountableCurrencyBlock::OnEnable() {
    parentCanvas = GetComponentInParent<Canvas>(true);
    RestartCounter();
}

void CountableCurrencyBlock::LateUpdate() {
    flyingMoneyController.Update(Time::deltaTime());
}

void CountableCurrencyBlock::SpawnMoneyAt(const Vector3& uiWorldPos, int count, int newMoneyDecrease) {
    // The worth is a divisor below, so zero must not get through; the counter still refreshes to
    // the real amount.
    if (newMoneyDecrease < 1) {
        Log::Error("CountableCurrencyBlock: a coin worth {0} cannot fly; no coins for {1}", newMoneyDecrease, count);
        RestartCounter();
        return;
    }
    flyCountDecrease = newMoneyDecrease;
    // Integer division: 150 at 10 per coin gives 15 coins, while 5 at 10 gives 0, which the
    // controller raises to one. The coins are added before the restart so that the counter finds
    // them in flight.
    flyingMoneyController.AddFlyingMoneyWorld(uiWorldPos, count / newMoneyDecrease);
    RestartCounter();
}

void CountableCurrencyBlock::SpawnMoneyAtWorld(const Vector3& worldPos, int count, int newMoneyDecrease) {
    SpawnMoneyAt(Vector3(UIExtensions::WorldToAnchored(parentCanvas.Get(), worldPos), 0), count, newMoneyDecrease);
}

void CountableCurrencyBlock::SpawnFlyingMoneyAtWorld(const Vector3& worldPos, int count) {
    SpawnFlyingMoneyAt(Vector3(UIExtensions::WorldToAnchored(parentCanvas.Get(), worldPos), 0), count);
}

void CountableCurrencyBlock::SpawnFlyingMoneyAt(const Vector3& uiWorldPos, int count) {
    if (!moneyInfoPrefab) return;
    FlyingMoneysUIElement* label = nullptr;
    // Reuses the first label whose animation has finished; a new one is created only when all are
    // busy.
    for (auto& block : moneysBlocks)
        if (block && !block->Active()) {
            label = block.Get();
            break;
        }
    if (!label) {
        Transform* parent = moneysParentTransform ? moneysParentTransform.Get() : transform();
        GameObject* go = Instantiate(moneyInfoPrefab, parent);
        label = go ? go->GetComponent<FlyingMoneysUIElement>() : nullptr;
        if (!label) {
            Log::Error("CountableCurrencyBlock: the amount label template has no FlyingMoneysUIElement");
            if (go) Destroy(go);
            return;
        }
        moneysBlocks.emplace_back(label);
    }
    label->Show(count, uiWorldPos);
}

void CountableCurrencyBlock::OnCurrencyCountChanged(int) {
    OnCurrencyCountChanged();
}

void CountableCurrencyBlock::OnCurrencyCountChanged() {
    // The flag works once: it is cleared here, and the next notification counts again.
    if (ignoreMoneyChange) {
        ignoreMoneyChange = false;
        return;
    }
    RestartCounter();
}

void CountableCurrencyBlock::RestartCounter() {
    StopAllRoutines();
    // A disabled block starts nothing; OnEnable calls this again and brings the number up to date.
    if (isActiveAndEnabled()) StartRoutine(CountRoutine());
}

Routine CountableCurrencyBlock::CountRoutine() {
    while (true) {
        int inFlight = flyingMoneyController.ActiveCount();
        if (inFlight == 0) {
            SetCount(ActiveMoneyCount());
            co_return;
        }
        // With a balance of 500 and 15 coins worth 10 each in flight it shows 350, then gains 10
        // per arrival up to 500.
        SetCount(ActiveMoneyCount() - inFlight * flyCountDecrease);
        co_await NextFrame{};
    }
}

void CountableCurrencyBlock::SetCount(int value) {
    if (counterText) {
        if (drawMode == ::DrawMode::Default) counterText->SetText(std::to_string(value));
        // Punches only on a real change, since the routine calls this every frame. Resetting the
        // scale keeps an interrupted punch from leaving the text at a wrong size.
        if (value != currentCount) {
            Transform* text = counterText->transform();
            text->SetLocalScale(Vector3(1));
            Tweens::Kill(text);
            Tweens::PunchScale(text, Vector3(0.3f), 0.66f, 5, 1);
        }
    }
    currentCount = value;
}
