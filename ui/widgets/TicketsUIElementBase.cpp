/*
 * Carries the shared path of a rewarded offer, from the press to the result. RequestRewarded
 * either shows the not-ready hint or starts the advertisement, whose result arrives in the virtual
 * OnAdsShowed, where a derived widget gives its reward. ShowOffer and HideOffer work on mineGroup,
 * while the face helpers work on the groups passed to them. Fades go through Fade, which stops the
 * previous one on that group, so the latest request decides where the opacity ends.
 */
#include "ui/widgets/TicketsUIElementBase.h"

#include "frame/Game.h"
#include "frame/helpers/TimeTextHelper.h"
#include "frame/landscape/LandscapeZoneObjectBase.h"
#include "frame/states/InGameContext.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "ui/panels/GameUIController.h"
#include "ui/widgets/IPlayerUnit.h"

BLOCKYARD_REGISTER(TicketsUIElementBase);

void TicketsUIElementBase::RefreshAdIcon() {
    if (platform::GameObject* icon = adsImage.Get()) icon->SetActive(true);
}

void TicketsUIElementBase::SetInteractable(bool value) {
    platform::CanvasGroup* group = mineGroup.Get();
    if (!group) {
        platform::Log::Error("Minegroup on gameobject {0} are null!", gameObject()->Name());
        return;
    }
    group->interactable = value;
    group->blocksRaycasts = value;
}

bool TicketsUIElementBase::Interactable() const {
    const platform::CanvasGroup* group = mineGroup.Get();
    // A missing group counts as not interactable and, unlike in the setter, logs nothing.
    return group && group->interactable;
}

std::string TicketsUIElementBase::TimeText(float remaining) {
    return MinutesSecondsText(remaining);
}

platform::Tween TicketsUIElementBase::Fade(platform::CanvasGroup* group, float to) {
    platform::Tweens::Kill(group);
    return platform::Tweens::FadeTo(group, to, FADE_TIME);
}

void TicketsUIElementBase::ShowAdsNotReadyHint() {
    GameUIController* ui = GameUIController::Instance();
    if (platform::Animator* hint = ui ? ui->AdsNotReadyAnimator() : nullptr) {
        hint->gameObject()->SetActive(true);
        hint->Play("Show", -1, 0);
    }
}

LandscapeZoneConfig* TicketsUIElementBase::PlayerZone() {
    IPlayerUnit* player = InGameContext::Find<IPlayerUnit>();
    // The zone tracker is looked up on the player's own game object, not on its children.
    auto* tracker = player ? player->GetTransform()->gameObject()->GetComponent<IInLandscapeZone>() : nullptr;
    return tracker ? tracker->CurrentLandscapeZone() : nullptr;
}

void TicketsUIElementBase::RequestRewarded(RewardedController::RewardType type) {
    ::RewardedController* rewarded = Game::RewardedController();
    if (!rewarded || !rewarded->RewardReady(type)) {
        ShowAdsNotReadyHint();
        return;
    }
    // The result comes after the advertisement, when this widget may be gone; the result is then
    // dropped.
    platform::Ref<TicketsUIElementBase> self(this);
    rewarded->ShowRewarded(type, [self](bool earned) {
        if (self) self->OnAdsShowed(earned);
    });
}

bool TicketsUIElementBase::ShowOffer(LandscapeZoneConfig* zone) {
    // Two nulls match: an offer with no zone is shown while the player is in none.
    if (PlayerZone() != zone) return false;
    if (platform::CanvasGroup* group = mineGroup.Get()) Fade(group, 1);
    SetInteractable(true);
    RefreshAdIcon();
    return true;
}

void TicketsUIElementBase::HideOffer() {
    platform::CanvasGroup* group = mineGroup.Get();
    if (!group) {
        // Without a group there is nothing to fade, and this call only logs the missing group.
        SetInteractable(false);
        return;
    }
    platform::Ref<TicketsUIElementBase> self(this);
    Fade(group, 0).OnComplete([self] {
        if (self) self->SetInteractable(false);
    });
}

void TicketsUIElementBase::HideOfferImmediately() {
    if (platform::CanvasGroup* group = mineGroup.Get()) {
        // Stopped first, or a running fade would raise the opacity again after the zero below.
        platform::Tweens::Kill(group);
        group->SetAlpha(0);
    }
    SetInteractable(false);
}

void TicketsUIElementBase::SwitchFaces(platform::CanvasGroup* active,
                                       std::initializer_list<platform::CanvasGroup*> inactive) {
    if (active) {
        if (!active->gameObject()->activeSelf()) {
            // A group that is already active keeps its present opacity, so a face caught halfway
            // through fading out comes back from there without a jump.
            active->SetAlpha(0);
            active->gameObject()->SetActive(true);
        }
        Fade(active, 1);
    }
    for (platform::CanvasGroup* group : inactive) {
        // Callers may list every face, the active one included; it is skipped here, or it would
        // fade out again.
        if (!group || group == active) continue;
        // Holds the object rather than the group, because switching it off is all that remains to
        // do after the fade.
        platform::Ref<platform::GameObject> face(group->gameObject());
        Fade(group, 0).OnComplete([face] {
            if (face) face->SetActive(false);
        });
    }
}

void TicketsUIElementBase::SetFace(platform::Component* text, platform::CanvasGroup* group, bool use) {
    if (text) text->gameObject()->SetActive(use);
    // Only the text object is switched; the group's object stays as it was, and a fade running on
    // the group is not stopped.
    if (group) group->SetAlpha(use ? 1 : 0);
}
