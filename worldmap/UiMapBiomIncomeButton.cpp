/*
 * Refreshes one biome's income display every frame and passes presses on through OnClickOpen,
 * whose subscriber does the claiming. Nothing is shown until Initialize has supplied a controller.
 * Initialize also starts the check that may put a tutorial finger on the button.
 */
#include "worldmap/UiMapBiomIncomeButton.h"

#include "frame/helpers/ActionExtensions.h"
#include "frame/kit/Tovik.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Registration.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "worldmap/MapBiomIncomeController.h"

#include <fmt/format.h>

BLOCKYARD_REGISTER(UiMapBiomIncomeButton);

namespace {
constexpr float FINGER_FROM_PROGRESS = 0.1f;
constexpr float FINGER_UNTIL_PROGRESS = 0.05f;
}  // namespace

UiMapBiomIncomeButton::~UiMapBiomIncomeButton() = default;

void UiMapBiomIncomeButton::Awake() {
    if (!button) button = GetComponent<platform::Button>();
    if (button) click_ = button->onClick.Subscribe([this] { Press(); });
}

void UiMapBiomIncomeButton::Initialize(MapBiomIncomeController* ctrl) {
    controller_ = ctrl;
    StartRoutine(OfferFinger());
}

platform::Routine UiMapBiomIncomeButton::OfferFinger() {
    // The progress is read a frame after Initialize, and only if no finger has been pressed away
    // before.
    co_await platform::NextFrame{};
    if (platform::Prefs::HasKey(TUTOR_KEY) || !tutorialFingerTemplate || !controller_) co_return;
    if (controller_->CurrentProgress() > FINGER_FROM_PROGRESS)
        tutorialFinger = platform::Instantiate(tutorialFingerTemplate, transform());
}

void UiMapBiomIncomeButton::Press() {
    // Subscribers run first, so the claim is made before the finger goes and the preference is
    // written.
    ActionExtensions::SafeInvoke(OnClickOpen, this);
    if (tutorialFinger) {
        platform::Destroy(tutorialFinger.Get());
        tutorialFinger = nullptr;
        platform::Prefs::SetInt(TUTOR_KEY, 1);
    }
}

void UiMapBiomIncomeButton::Update() {
    if (!controller_) return;
    if (amountText)
        amountText->SetText(fmt::format("{}/{}", controller_->CurrentMoneyForAdd(1), controller_->MaxMoney()));
    if (revenueText)
        revenueText->SetText(fmt::format("{}/{}", controller_->GetMoneyForSpan(60), Tovik::getLocalizedString("MIN")));
    if (progress) progress->SetFillAmount(controller_->CurrentProgress());
    // Here the finger goes without TUTOR_KEY being written, so it can be offered again after a
    // later Initialize. The limit of 0.05 lies below the 0.1 needed to offer it, so a fresh finger
    // is not removed at once.
    if (tutorialFinger && controller_->CurrentProgress() < FINGER_UNTIL_PROGRESS) {
        platform::Destroy(tutorialFinger.Get());
        tutorialFinger = nullptr;
    }
}
