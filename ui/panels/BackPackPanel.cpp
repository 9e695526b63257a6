/*
 * Drives the backpack counter from the backpack's own events. Start finds the player's backpack
 * and subscribes; each event refreshes the texts and restarts the hide timer, and additions, and
 * removals if so configured, also fade the panel in. LateUpdate keeps the panel over the pile and
 * runs the timer down to the fade-out. A forced hide overrides all showing until it is lifted.
 */
#include "ui/panels/BackPackPanel.h"

#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIExtensions.h"
#include "ui/widgets/IBackPackView.h"
#include "ui/widgets/IPlayerUnit.h"
#include "ui/widgets/UiObjectInfosPanel.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

BLOCKYARD_REGISTER(BackPackPanel);

using platform::Tweens;

namespace {
constexpr float HEAD_HEIGHT = 2.4f;
}

float BackPackPanel::PileRise(int count) {
    if (count < 28) return 0;
    // Counts 28 to 36 give no rise, 37 to 45 give 0.52 and 46 gives 1.04. The early return matters
    // because lower counts would make the steps negative: 19 would give -1.
    const int steps = (count - 28) / 9;  // whole steps of nine
    return static_cast<float>(steps) * 0.52f;
}

void BackPackPanel::Start() {
    if (selfCanvas) selfCanvas->SetAlpha(0);
    auto* player = InGameContext::Find<IPlayerUnit>();
    platform::Transform* at = player ? player->GetTransform() : nullptr;
    backPack = at ? at->gameObject()->GetComponent<IBackPackView>() : nullptr;
    if (!backPack) {
        platform::Log::Error("BackPackPanel: the scene has no player backpack");
        return;
    }
    unit = at;
    added_ = backPack->SubscribeThingAdded([this] {
        UpdateTexts();
        Show();
    });
    removed_ = backPack->SubscribeThingRemoved([this] {
        UpdateTexts();
        if (showOnRemove) Show();
    });
    // A change of capacity refreshes the numbers without bringing a hidden panel up.
    sizeChanged_ = backPack->SubscribeSizeChanged([this] { UpdateTexts(); });
}

void BackPackPanel::UpdateTexts() {
    if (!backPack) return;
    const int n = backPack->Count();
    yOffset = platform::Vector3(0, PileRise(n), 0);
    if (inCountText) inCountText->SetText(fmt::format("{0}/", n));
    // The maximum is written only when it differs from the last one shown.
    if (backPack->MaxThingsCount() != lastMaxThingsCount) {
        lastMaxThingsCount = backPack->MaxThingsCount();
        if (maxCountText) maxCountText->SetText(std::to_string(lastMaxThingsCount));
    }
    // Restarted here as well as in Show, so a removal that does not show the panel still keeps a
    // visible one up longer.
    timeToHide = delayToHide;
}

void BackPackPanel::Show() {
    if (forcefullyHidden) return;
    timeToHide = delayToHide;
    FadeTo(1);
}

void BackPackPanel::Hide() {
    // A negative value marks the timer as stopped, so LateUpdate does not hide the panel again
    // every frame.
    timeToHide = -1;
    FadeTo(0);
}

void BackPackPanel::FadeTo(float alpha) {
    platform::CanvasGroup* group = selfCanvas.Get();
    if (!group) return;
    Tweens::Kill(group);
    const float from = group->alpha();
    if (from == alpha) return;
    // The duration shrinks with the distance left, which keeps the fade speed constant: from 0.4
    // to 1 with an appearingTime of 0.5 takes 0.3 seconds. The old tween is killed first so that
    // two do not drive the same alpha.
    Tweens::FadeTo(group, alpha, std::abs(alpha - from) * appearingTime);
}

void BackPackPanel::HideForcefully() {
    forcefullyHidden = true;
    Hide();
}

void BackPackPanel::ShowForcefully() {
    forcefullyHidden = false;
    // The flag must be cleared before this call, because Show returns early while it is set.
    if (backPack && backPack->Count() > 0) Show();
}

void BackPackPanel::LateUpdate() {
    if (forcefullyHidden || !backPack || !unit) return;
    // Placement is skipped while the panel is fully transparent.
    if (selfCanvas && selfCanvas->alpha() > 0) {
        platform::Transform* up = transform()->parent();
        auto* parent = up ? up->gameObject()->GetComponent<platform::RectTransform>() : nullptr;
        const platform::Vector3 head = unit->position() + platform::Vector3(0, HEAD_HEIGHT, 0) + yOffset;
        if (parent)
            transform()->SetLocalPosition(
                platform::Vector3(UIExtensions::WorldToLocalPointInRectangle(parent, head), 0));
        // World widgets step aside from the counter while it shows.
        auto* own = GetComponent<platform::RectTransform>();
        if (auto* infos = InGameContext::Find<UiObjectInfosPanel>(); infos && own)
            infos->KeepClearOf(head, own->rect().size());
    }
    // A full backpack freezes the countdown, which resumes from the same value once there is room.
    if (timeToHide >= 0 && !backPack->IsFull()) {
        timeToHide -= platform::Time::deltaTime();
        if (timeToHide < 0) Hide();
    }
}

void BackPackPanel::Awake() {
    InGameContext::Enter<BackPackPanel>(this);
}

void BackPackPanel::OnDestroy() {
    InGameContext::Leave<BackPackPanel>(this);
}
