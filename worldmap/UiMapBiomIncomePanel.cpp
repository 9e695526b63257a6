/*
 * Collects the biome controllers, gives each a map button if configured to, and pays out what they
 * hold. Controllers arrive through AddMapBiomIncomeController, and both the buttons and the claim
 * window read from that one list. A claim empties into PayOut, either for a single biome from its
 * button or for all through ClaimAll. LateUpdate keeps the buttons over their biomes and refreshes
 * the window, while two routines started in OnEnable open the window and drive the tick animation.
 */
#include "worldmap/UiMapBiomIncomePanel.h"

#include "frame/kit/Tovik.h"
#include "frame/remote/MetaRemoteData.h"
#include "frame/states/TovikSceneAnalHelper.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/panels/base/PanelHider.h"
#include "ui/panels/money/MoneyInfoBlock.h"
#include "ui/sound/SoundEventConfig.h"
#include "ui/sound/SoundEventReceiver.h"
#include "worldmap/MapBiomIncomeController.h"
#include "worldmap/MapBiomIncomeData.h"
#include "worldmap/UiMapBiomIncomeButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

BLOCKYARD_REGISTER(UiMapBiomIncomePanel);
BLOCKYARD_REGISTER_METHOD(UiMapBiomIncomePanel, ShowClaimWindow);
BLOCKYARD_REGISTER_METHOD(UiMapBiomIncomePanel, HideClaimWindow);
BLOCKYARD_REGISTER_METHOD(UiMapBiomIncomePanel, ClaimMoney);
BLOCKYARD_REGISTER_METHOD(UiMapBiomIncomePanel, ClaimWithAds);

const int UiMapBiomIncomePanel::ANIMATOR_KEY_TICK = platform::Animator::StringToHash("Tick");

void UiMapBiomIncomePanel::Awake() {
    // With no root set, the buttons sit directly under the panel. Both hider fields can then name
    // the same PanelHider, which is why HideAll and ShowAll compare them before the second call.
    if (!buttonsRoot) buttonsRoot = transform();
    if (!moneySpawnPoint) moneySpawnPoint = transform();
    rectTransform = buttonsRoot->GetComponent<platform::RectTransform>();
    myPanelHider = GetComponent<PanelHider>();
    buttonsPanelHider = buttonsRoot->GetComponent<PanelHider>();
}

void UiMapBiomIncomePanel::OnEnable() {
    StartRoutine(ShowWindowWhenShown());
    StartRoutine(TickWithIncome());
}

void UiMapBiomIncomePanel::AddMapBiomIncomeController(MapBiomIncomeController* controller) {
    // The controller is listed before the early returns, so its income counts in the claim window
    // even when it gets no button.
    allControllers.emplace_back(controller);
    if (!createMapButtons || !buttonTemplate) return;
    platform::GameObject* made = platform::Instantiate(buttonTemplate, buttonsRoot.Get());
    auto* button = made->GetComponent<UiMapBiomIncomeButton>();
    if (!button) {
        platform::Log::Error("UiMapBiomIncomePanel: the button template has no UiMapBiomIncomeButton");
        return;
    }
    button->Initialize(controller);
    // The handler holds a Ref rather than the raw pointer, and OnClickButton ignores a press whose
    // controller is null.
    platform::Ref<MapBiomIncomeController> biom = controller;
    button->OnClickOpen.SubscribeForever(
        [this, biom](UiMapBiomIncomeButton* pressed) { OnClickButton(pressed, biom.Get()); });
    buttons.emplace_back(button);
}

void UiMapBiomIncomePanel::HideAll() {
    if (myPanelHider) myPanelHider->Hide(this, false);
    if (buttonsPanelHider && buttonsPanelHider != myPanelHider) buttonsPanelHider->Hide(this, false);
}

void UiMapBiomIncomePanel::ShowAll() {
    if (myPanelHider) myPanelHider->Show(this, false);
    if (buttonsPanelHider && buttonsPanelHider != myPanelHider) buttonsPanelHider->Show(this, false);
}

bool UiMapBiomIncomePanel::IsClaimWindowOpen() const {
    return claimWindow && claimWindow->activeSelf();
}

void UiMapBiomIncomePanel::ShowClaimWindow() {
    // The check for an open window keeps the hideOnShow panels from being hidden a second time.
    if (!claimWindow || IsClaimWindowOpen()) return;
    claimWindow->SetActive(true);
    for (const auto& hider : hideOnShow)
        if (hider) hider->Hide(this, false);
    if (Tovik::isRewardedAvailable(ADS_PLACEMENT)) {
        ShowRewardButton();
        return;
    }
    // No advertisement is ready yet: the button is disabled, the waiting element is shown, and
    // LateUpdate polls through waitRotation until ShowRewardButton can take over.
    if (adsButton) adsButton->SetInteractable(false);
    if (adsElement) adsElement->SetActive(false);
    if (rotationElement) rotationElement->SetActive(true);
    waitRotation = true;
}

void UiMapBiomIncomePanel::ShowRewardButton() {
    // The offer is tracked here and not on opening, so a window that is still waiting for an
    // advertisement does not count as an offer.
    TovikSceneAnalHelper::TrackRewardedOffer(ADS_PLACEMENT);
    if (adsButton) adsButton->SetInteractable(true);
    if (adsElement) adsElement->SetActive(true);
    if (rotationElement) rotationElement->SetActive(false);
    waitRotation = false;
}

void UiMapBiomIncomePanel::HideClaimWindow() {
    if (claimWindow) claimWindow->SetActive(false);
    for (const auto& hider : hideOnShow)
        if (hider) hider->Show(this, false);
}

int UiMapBiomIncomePanel::ClaimAll(float factor) {
    int sum = 0;
    // Claims from each live biome with the same factor; the sum is what PayOut shows in one go.
    for (const auto& biom : allControllers)
        if (biom) sum += biom->ClaimMoney(factor);
    return sum;
}

void UiMapBiomIncomePanel::ClaimMoney() {
    if (!allControllers.empty()) PayOut(moneySpawnPoint->position(), ClaimAll(1));
    HideClaimWindow();
}

void UiMapBiomIncomePanel::ClaimWithAds() {
    if (!allControllers.empty()) {
        // The result can arrive after the panel is gone, so the callback goes through a Ref and
        // does nothing if it is empty.
        platform::Ref<UiMapBiomIncomePanel> self = this;
        Tovik::showRewarded(ADS_PLACEMENT, [self](bool rewarded) {
            if (self) self->OnAdsShowed(rewarded);
        });
    }
    // The window closes without waiting for the advertisement's result.
    HideClaimWindow();
}

void UiMapBiomIncomePanel::OnAdsShowed(bool rewarded) {
    if (!rewarded) {
        platform::Log::Info("UiMapBiomIncomePanel: the advertisement was not watched, nothing is claimed");
        return;
    }
    // The biomes are claimed only now, so an unwatched advertisement leaves their income where it
    // was. The amount is what they hold at this moment, not what the window showed when the button
    // was pressed.
    PayOut(moneySpawnPoint->position(), ClaimAll(ADS_FACTOR));
}

void UiMapBiomIncomePanel::OnClickButton(UiMapBiomIncomeButton* button, MapBiomIncomeController* controller) {
    if (!controller) return;
    PayOut(button ? button->transform()->position() : moneySpawnPoint->position(), controller->ClaimMoney(1));
}

void UiMapBiomIncomePanel::PayOut(const platform::Vector3& from, int amount) {
    // An empty claim ends here, with neither flying money nor sound.
    if (amount <= 0) return;
    // Looked up on the first payout if it was not set, then kept for later ones.
    if (!moneyInfoBlock) moneyInfoBlock = platform::Scene::FindObjectOfType<MoneyInfoBlock>();
    if (moneyInfoBlock) moneyInfoBlock->SpawnMoneyAt(from, amount, GetDecreaseCount(amount));
    if (sountEventReceiver && gemsConfig) sountEventReceiver->Play(gemsConfig);
}

// Picks the count handed to SpawnMoneyAt with the amount: 7 gives 7, 150 gives 10, and 1000 gives
// 50. The steps meet without a jump, as 200 / 20 is again 10, and the result is at least 1.
int UiMapBiomIncomePanel::GetDecreaseCount(int forMoney) {
    if (forMoney < 10) return std::max(forMoney, 1);
    if (forMoney < 200) return 10;
    return forMoney / 20;
}

// The mean is taken over the whole list, so a controller that no longer exists counts as 0:
// progress values of 1 and 0.5 with one missing entry give 1.5 / 3 = 0.5.
float UiMapBiomIncomePanel::GetMediumProgress() const {
    if (allControllers.empty()) return 0;
    float sum = 0;
    for (const auto& biom : allControllers)
        if (biom) sum += biom->CurrentProgress();
    return sum / static_cast<float>(allControllers.size());
}

float UiMapBiomIncomePanel::GetHightProgress() const {
    float best = 0;
    for (const auto& biom : allControllers)
        if (biom) best = std::max(best, biom->CurrentProgress());
    return best;
}

platform::Routine UiMapBiomIncomePanel::ShowWindowWhenShown() {
    co_await platform::Frames{2};
    // Waits until the panel is fully shown and nothing asks for it to be hidden; a missing hider
    // counts as shown. Hide tokens are checked on the panel's own hider only.
    while (!((!myPanelHider || (!myPanelHider->HasHideTokens() && myPanelHider->IsFullShowed())) &&
             (!buttonsPanelHider || buttonsPanelHider->IsFullShowed())))
        co_await platform::EndOfFrame{};
    // Tested once per run of the routine: a biome that passes the edge later does not open the
    // window until the panel is enabled again.
    if (GetHightProgress() > MapBiomIncomeData::Tuning().show_popup_edge) ShowClaimWindow();
}

// The first biome's whole ticks: none while it is full.
platform::Routine UiMapBiomIncomePanel::TickWithIncome() {
    if (!diamondTickAnimator) co_return;
    co_await platform::NextFrame{};
    if (allControllers.empty()) co_return;
    while (true) {
        // Read anew on each pass, because the controller or the tuning may have changed during the
        // wait.
        const MapBiomIncomeController* first = allControllers.front().Get();
        const double tick = MapBiomIncomeData::Tuning().money_tik_seconds;
        // Written as a negation so that a NaN tick ends the routine as well as zero or a negative
        // one.
        if (!first || !(tick > 0)) co_return;
        if (first->CurrentProgress() >= 1) {
            // While the biome is full there is nothing to animate, so it is checked again one tick
            // later.
            co_await platform::RealSeconds{tick};
            continue;
        }
        // The time already spent in the current tick. With a tick of 10 s and 23 s accumulated
        // this is 3, so the wait is 7 s and the trigger falls on the 30 s mark. Negative seconds
        // count as 0.
        const double into = std::fmod(std::max(0.0, static_cast<double>(first->CurrentSeconds())), tick);
        co_await platform::RealSeconds{tick - into};
        if (diamondTickAnimator) diamondTickAnimator->SetTrigger(ANIMATOR_KEY_TICK);
        co_await platform::NextFrame{};
    }
}

// Limits the position of the pivot so that the whole scaled rectangle fits. For an area from -500
// to 500, side margins of 20, a width of 100 and a centred pivot, x may run from -430 to 430, so a
// wanted 600 becomes 430. The button must not be null; LateUpdate checks that before calling.
platform::Vector2 UiMapBiomIncomePanel::KeptInside(UiMapBiomIncomeButton* button, platform::Vector2 at) const {
    auto* rect = button->GetComponent<platform::RectTransform>();
    if (!rect || !rectTransform) return at;
    const platform::UiRect area = rectTransform->rect();
    const platform::Vector2 size = rect->rect().size() * platform::Vector2(button->transform()->localScale());
    const platform::Vector2 below = rect->pivot * size;
    const platform::Vector2 above = (platform::Vector2(1) - rect->pivot) * size;
    const platform::Vector2 low(area.xMin() + screenMargins.x + below.x, area.yMin() + screenMargins.w + below.y);
    const platform::Vector2 high(area.xMax() - screenMargins.y - above.x, area.yMax() - screenMargins.z - above.y);
    // where the room is too small, the middle of it
    const auto keep = [](float v, float lo, float hi) { return lo > hi ? (lo + hi) * 0.5f : std::clamp(v, lo, hi); };
    // std::clamp requires the lower limit not to exceed the upper one, hence the separate case in
    // keep.
    return {keep(at.x, low.x, high.x), keep(at.y, low.y, high.y)};
}

void UiMapBiomIncomePanel::LateUpdate() {
    if (waitRotation && Tovik::isRewardedAvailable(ADS_PLACEMENT)) ShowRewardButton();
    if (rectTransform)
        for (const auto& button : buttons)
            if (button && button->Controller()) {
                // The target is converted into the space of buttonsRoot, the parent the buttons
                // were created under, so the result can be set as a local position.
                const platform::Vector2 at = KeptInside(
                    button.Get(), UIExtensions::WorldToLocalPointInRectangle(
                                      rectTransform.Get(), button->Controller()->ButtonTarget()->position()));
                button->transform()->SetLocalPosition(platform::Vector3(at.x, at.y, 0));
            }
    if (alwaysUpdateProgress) alwaysUpdateProgress->SetFillAmount(GetMediumProgress());
    // The remaining sums feed only the claim window, so they are skipped while it is closed.
    if (allControllers.empty() || !IsClaimWindowOpen()) return;
    int claimable = 0, full = 0, built = 0;
    float perMinute = 0;
    for (const auto& biom : allControllers) {
        if (!biom) continue;
        // Uses factor 1, so the window shows the plain claim and not the tripled one.
        claimable += biom->CurrentMoneyForAdd(1);
        full += biom->MaxMoney();
        perMinute += biom->GetMoneyForSpan(60);
        built += biom->BuiltCount();
    }
    if (amountProgressText) amountProgressText->SetText(fmt::format("{}/{}", claimable, full));
    if (amountText) amountText->SetText(fmt::format("{}", claimable));
    if (revenueText) revenueText->SetText(fmt::format("{}/min", perMinute));
    if (builtCountText) builtCountText->SetText(fmt::format("x{}", built));
    if (progress) progress->SetFillAmount(GetMediumProgress());
}
