#include "ui/widgets/FactoryUpgradeUIElement.h"

#include "frame/Game.h"
#include "frame/kit/TovikSceneAnalHelper.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "progression/RewardedController.h"
#include "ui/panels/GameUIController.h"
#include "ui/widgets/IAdvertisementBonus.h"
#include "ui/widgets/IPlayerUnit.h"

#include <fmt/format.h>
#include <cmath>

BLOCKYARD_REGISTER(FactoryUpgradeUIElement);
BLOCKYARD_REGISTER_METHOD(FactoryUpgradeUIElement, OnPress);

using RewardType = RewardedController::RewardType;

void FactoryUpgradeUIElement::Initialize(IAdvertisementBonus* owner, LandscapeZoneConfig* zone) {
    module = owner;
    landscapeZone = zone;
}

LandscapeZoneConfig* FactoryUpgradeUIElement::PlayerZone() {
    IPlayerUnit* player = platform::Scene::FindObjectOfType<IPlayerUnit>();
    auto* tracker = player ? player->GetTransform()->gameObject()->GetComponent<InLandscapeZoneCharacter>() : nullptr;
    return tracker ? tracker->CurrentLandscapeZone() : nullptr;
}

void FactoryUpgradeUIElement::Show() {
    if (PlayerZone() != landscapeZone) return;
    shown = true;
    Apply();
    TovikSceneAnalHelper::TrackRewardedOffer(RewardedController::GetRewardAdName(RewardType::UpgradeFactory));
}

void FactoryUpgradeUIElement::Hide() {
    shown = false;
    Apply();
}

void FactoryUpgradeUIElement::HideImmediatelly() {
    shown = false;
    Apply();
}

void FactoryUpgradeUIElement::HideAll() {
    hiddenForGood = true;
    Apply();
}

void FactoryUpgradeUIElement::ShowDelay(float value) {
    if (platform::Text* text = delayText.Get()) text->SetText(fmt::format("{0}", static_cast<int>(std::ceil(value))));
}

void FactoryUpgradeUIElement::OnPress() {
    if (!IsShown()) return;
    ::RewardedController* rewarded = Game::RewardedController();
    if (rewarded && rewarded->RewardReady(RewardType::UpgradeFactory)) {
        platform::Ref<FactoryUpgradeUIElement> self(this);
        rewarded->ShowRewarded(RewardType::UpgradeFactory, [self](bool earned) {
            if (earned && self) self->OnRewardedWatched();
        });
        return;
    }
    GameUIController* ui = GameUIController::Instance();
    if (platform::Animator* hint = ui ? ui->AdsNotReadyAnimator() : nullptr) {
        hint->gameObject()->SetActive(true);
        hint->Play("Show", -1, 0);
    }
}

void FactoryUpgradeUIElement::OnRewardedWatched() {
    if (module && !hiddenForGood) module->ApplyAdvertisement();
}

void FactoryUpgradeUIElement::Apply() {
    if (platform::GameObject* shownPart = content.Get()) shownPart->SetActive(IsShown());
}
