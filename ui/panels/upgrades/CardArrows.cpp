/*
 * Shows a value text over a card and reuses its objects: TakeFrom hands out an arrow whose object
 * is switched off, and Activate places it and switches it on. The object's own active flag is the
 * only record of use, so a deactivated arrow is free to be taken again.
 */
#include "ui/panels/upgrades/CardArrows.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"

BLOCKYARD_REGISTER(CardArrows);

bool CardArrows::IsActive() const {
    return gameObject()->activeSelf();
}

void CardArrows::Activate(platform::Transform* parent, const std::string& text) {
    if (parent) transform()->SetPosition(parent->position());
    gameObject()->SetActive(true);
    if (textMesh) textMesh->SetText(text);
    // Ends a countdown left from an earlier showing, which would otherwise hide this one too soon.
    StopAllRoutines();
    if (selfAnimator)
        selfAnimator->Play("Show", -1, 0);
    else
        StartRoutine(DeactivateLater());
}

platform::Routine CardArrows::DeactivateLater() {
    co_await platform::RealSeconds{showTime};
    Deactivate();
}

void CardArrows::Deactivate() {
    gameObject()->SetActive(false);
}

CardArrows* CardArrows::TakeFrom(std::vector<platform::Ref<CardArrows>>& pool, platform::Template* prefab,
                                 platform::Transform* parent) {
    for (const platform::Ref<CardArrows>& arrow : pool)
        if (arrow && !arrow->IsActive()) return arrow.Get();
    if (!prefab) return nullptr;
    platform::GameObject* made = platform::Instantiate(prefab, parent);
    CardArrows* arrow = made ? made->GetComponent<CardArrows>() : nullptr;
    if (arrow) pool.emplace_back(arrow);
    return arrow;
}
