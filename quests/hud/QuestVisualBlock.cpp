/*
 * Runs one quest's block through its phases: SetQuest starts Showing, InvokeOnShowed moves on to
 * InProgress, MakeFinished to HideAndComplete, and InvokeOnFinish back to Non. The two timed
 * phases share phaseRoutine, so only one wait is pending at a time. Quest value changes set a
 * destination that Update moves the bar toward, and reaching the goal there starts the finish. A
 * block used by itself goes straight from its show to its finish and then switches itself off.
 */
#include "quests/hud/QuestVisualBlock.h"

#include "frame/Game.h"
#include "frame/remote/ABController.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "quests/QuestsController.h"
#include "quests/kinds/BaseQuest.h"
#include "ui/haptics/SmartVibroController.h"
#include "ui/haptics/VibrationEventConfig.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/hints/ShowMeHowPanel.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"

#include <algorithm>
#include <cmath>
#include <limits>

BLOCKYARD_REGISTER(QuestVisualBlock);

namespace {
constexpr int MAX_COINS = 10;

void PlaySound(SoundEventConfig* config) {
    if (SoundEventReceiver* sound = Game::UiSoundEventReceiver()) sound->Play(config);
}
void PlayVibro(VibrationEventConfig* config) {
    if (::SmartVibroController* vibro = Game::SmartVibroController()) vibro->Play(config);
}
}  // namespace

void QuestVisualBlock::Awake() {
    if (selfButton) buttonSubscription = selfButton->onClick.Subscribe([this] { ShowTarget(); });
}

// A block switched off mid-show or mid-finish (a paused HUD) picks the phase up again, so the chain never waits on
// a finish that was cut short.
void QuestVisualBlock::OnEnable() {
    // The wait starts over with its full length rather than with what was left of it.
    if (state == QuestVisualBlockState::Showing)
        phaseRoutine = StartRoutine(AfterShow());
    else if (state == QuestVisualBlockState::HideAndComplete)
        phaseRoutine = StartRoutine(AfterFinish());
}

void QuestVisualBlock::OnDestroy() {
    valueSubscription.Reset();
    buttonSubscription.Reset();
}

void QuestVisualBlock::SetQuest(BaseQuest* quest, bool bySelf) {
    // Read from the preferences once, on the first call; ShowTarget then keeps the stored number
    // and this one in step.
    if (showMeHowCount < 0) showMeHowCount = platform::Prefs::GetInt(showMeHowCountKey, 0);
    valueSubscription.Reset();
    StopRoutine(phaseRoutine);
    // Set before the object is activated below, whose OnEnable would otherwise start a wait for
    // the previous quest's phase.
    state = QuestVisualBlockState::Non;
    activeQuest = quest;
    if (!quest) return;
    gameObject()->SetActive(true);
    valueSubscription = quest->OnChangeCurrentValue.Subscribe([this](BaseQuest* q) { OnValueChanged(q); });
    state = QuestVisualBlockState::Showing;
    if (bySelf) {
        allowShowMeHow = false;
        DeactivateShowMeHow();
    }
    if (selfButton) selfButton->SetInteractable(!bySelf);
    useBySelf = bySelf;
    if (fillLine) fillLine->SetFillAmount(0);
    if (questDescription) questDescription->SetText(quest->GetDescription());
    if (questImage) {
        const std::string icon = quest->GetQuestIcon();
        platform::Sprite* sprite = icon.empty() ? nullptr : platform::Resources::Load<platform::Sprite>(icon);
        questImage->sprite = sprite ? sprite : unknownQuestVisual;
    }
    SetBlink(false);
    if (selfAnimator) selfAnimator->Play("Show", -1, 0);
    startValue = quest->GetBaseValue();
    // Current and destination start equal, so Update stays idle until the value changes. A quest
    // already completed here is finished by InvokeOnShowed instead.
    fillCurrentValue = static_cast<float>(quest->QuestCurrentValue());
    fillDestinationValue = quest->QuestCurrentValue();
    maxValue = quest->QuestDestinationValue();
    Refresh();
    phaseRoutine = StartRoutine(AfterShow());
}

platform::Routine QuestVisualBlock::AfterShow() {
    co_await platform::RealSeconds{showTime};
    InvokeOnShowed();
}

platform::Routine QuestVisualBlock::AfterFinish() {
    co_await platform::RealSeconds{finishTime};
    InvokeOnFinish();
}

// Counts from the quest's base value: with start 10, goal 30 and current 15 the span is 20, the
// text "5/20" and the bar a quarter full. An empty span shows a full bar.
void QuestVisualBlock::Refresh() {
    // A kind delivered past the goal (a later stage counts the whole delivery) shows as done, not beyond.
    const int span = maxValue - startValue;
    const float shown =
        std::clamp(fillCurrentValue - static_cast<float>(startValue), 0.0f, static_cast<float>(std::max(span, 0)));
    if (progressText) progressText->SetText(std::to_string(static_cast<int>(shown)) + "/" + std::to_string(span));
    if (fillLine) fillLine->SetFillAmount(span > 0 ? shown / static_cast<float>(span) : 1.0f);
}

void QuestVisualBlock::SetBlink(bool on) {
    if (selfAnimator) selfAnimator->SetBool("Blink", on);
}

void QuestVisualBlock::OnValueChanged(BaseQuest* quest) {
    const int value = quest->QuestCurrentValue();
    if (value == fillDestinationValue) return;
    // The sound and vibration come as soon as the goal is reached, while the bar is still filling;
    // Update later finishes without repeating the sound.
    if (value >= maxValue) {
        PlaySound(fillProgressConfig);
        PlayVibro(rewardVibroConfig);
    }
    fillDestinationValue = value;
    if (std::fabs(fillCurrentValue - static_cast<float>(value)) <= std::numeric_limits<float>::epsilon()) return;
    // Units per second, chosen so that a gap of whatever size takes the same time: going from 2 to
    // 6 with speed 0.5 gives 8 per second.
    fillSpeed = (static_cast<float>(value) - fillCurrentValue) / speed;
    SetBlink(true);
}

void QuestVisualBlock::Update() {
    if (!activeQuest || fillCurrentValue >= static_cast<float>(fillDestinationValue)) return;
    fillCurrentValue += platform::Time::deltaTime() * fillSpeed;
    if (fillCurrentValue >= static_cast<float>(fillDestinationValue)) {
        // Snapped to the exact value, so a long frame cannot overshoot and the next Update returns
        // early, which keeps the finish below from being started every frame.
        fillCurrentValue = static_cast<float>(fillDestinationValue);
        SetBlink(false);
    }
    Refresh();
    if (fillCurrentValue >= static_cast<float>(maxValue)) MakeFinished(false);
}

void QuestVisualBlock::InvokeOnShowed() {
    state = QuestVisualBlockState::InProgress;
    if (activeQuest && activeQuest->IsCompleted()) MakeFinished(true);
    if (useBySelf) {
        MakeFinished(true);
        return;
    }
    // A hint allowed by AllowShowMeHow ignores the limit, but only once, as the flag is cleared
    // below. Otherwise, with a limit of 3, stored counts of 0 to 2 still show it.
    if (!allowShowMeHow) {
        const int allowed = Game::AbController() ? Game::AbController()->RemoteData().shmCount : 3;
        if (showMeHowCount >= allowed) return;
    }
    allowShowMeHow = false;
    if (showMeHowPanel) {
        showMeHowPanel->gameObject()->SetActive(true);
        showMeHowPanel->SetShowMeHowTutorial("SHOW_ME_HOW", showFinger);
    }
}

// May be called again while the finish runs: the sound and trigger repeat if asked for, but the
// wait is not restarted and the reward is guarded by IsRewardTaken.
void QuestVisualBlock::MakeFinished(bool playGemsSound) {
    const bool finishing = state == QuestVisualBlockState::HideAndComplete;
    state = QuestVisualBlockState::HideAndComplete;
    if (playGemsSound) {
        PlaySound(rewardConfig);
        PlayVibro(rewardVibroConfig);
    }
    if (selfAnimator) selfAnimator->SetTrigger("Finish");
    if (!finishing) {
        // Ends a show that is still waiting, since its InvokeOnShowed would put the state back to
        // InProgress in the middle of the finish.
        StopRoutine(phaseRoutine);
        phaseRoutine = StartRoutine(AfterFinish());
    }
    if (!activeQuest || activeQuest->IsRewardTaken()) return;
    const int amount = activeQuest->CompletionReward();
    ::MoneyInfoBlock* money = moneyBlock.Get();
    if (!money && GameUIController::Instance()) money = GameUIController::Instance()->MoneyBlock();
    if (money) money->Show();
    // Paid even when there is no money block; only the coin effects below depend on one.
    QuestsController::PayReward(activeQuest);
    if (!money) return;
    const platform::Vector3 from = questImage ? questImage->transform()->position() : transform()->position();
    // The number of coins is capped while the flying amount is not: a reward of 250 spawns 10
    // coins but passes on 250.
    money->SpawnMoneyAt(from, std::min(amount, MAX_COINS), 1);
    money->SpawnFlyingMoneyAt(from, amount);
}

void QuestVisualBlock::InvokeOnFinish() {
    // Set before the event, so that a listener asking the panel's ReadyForNextQuest already finds
    // this block free.
    state = QuestVisualBlockState::Non;
    OnFinishShow.Raise();
    DeactivateShowMeHow();
    if (useBySelf) gameObject()->SetActive(false);
}

void QuestVisualBlock::ShowTarget() {
    // Only a press made while the hint is open counts toward its limit, so a hint that was shown
    // but not followed uses nothing up.
    if (showMeHowPanel && showMeHowPanel->gameObject()->activeSelf()) {
        ++showMeHowCount;
        platform::Prefs::SetInt(showMeHowCountKey, showMeHowCount);
    }
    if (auto* controller = InGameContext::Find<QuestsController>()) controller->LookOnQuestTarget();
    OnPressed.Raise();
    DeactivateShowMeHow();
}

// Closes an open hint and arms the next one, which appears when a show phase ends; a later
// SetQuest with bySelf disarms it.
void QuestVisualBlock::AllowShowMeHow(bool withFinger) {
    DeactivateShowMeHow();
    showFinger = withFinger;
    allowShowMeHow = true;
}

void QuestVisualBlock::DeactivateShowMeHow() {
    if (showMeHowPanel) showMeHowPanel->gameObject()->SetActive(false);
}

// Writes straight to the widgets without touching the stored values, so the next Refresh replaces
// it.
void QuestVisualBlock::SetFilledInfo(float fill, const std::string& text) {
    if (fillLine) fillLine->SetFillAmount(fill);
    if (progressText) progressText->SetText(text);
}
