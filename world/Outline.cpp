/*
 * Keeps an outline's settings and funnels changes to them through Refresh, which starts a routine
 * that waits for the end of the frame. Enabling the component and copying another outline's
 * settings both lead there.
 */
#include "world/Outline.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(Outline);

Outline::Outline() = default;
Outline::~Outline() = default;

void Outline::Init() {
    SetGlobalWidthScale(1);
}

void Outline::SetGlobalWidthScale(float) {}

void Outline::SetParamsFrom(const Outline* other) {
    if (!other) return;
    outlineMode = other->outlineMode;
    outlineColor = other->outlineColor;
    outlineWidth = other->outlineWidth;
    // On an inactive object the copied values are just stored; OnEnable asks for the refresh
    // later.
    if (gameObject()->activeInHierarchy()) Refresh();
}

void Outline::Awake() {}

void Outline::OnEnable() {
    Refresh();
}

void Outline::OnDisable() {
    RemoveMaterialsFromObject();
}

void Outline::OnDestroy() {}

// A new refresh replaces a pending one, so several changes in a frame cost one refresh at its end.
void Outline::Refresh() {
    // OnEnable refreshes anyway, so a request made while disabled can be dropped.
    if (!isActiveAndEnabled()) return;
    StopAllRoutines();
    StartRoutine(RefreshMaterials());
}

platform::Routine Outline::RefreshMaterials() {
    co_await platform::EndOfFrame{};
    UpdateMaterialProperties();
    RemoveMaterialsFromObject();
    AddMaterialsToObject();
}

void Outline::AddMaterialsToObject() {}
void Outline::RemoveMaterialsFromObject() {}
void Outline::UpdateMaterialProperties() {}
