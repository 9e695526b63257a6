/*
 * Creates a world button for the stand and shows or hides it by the player's distance, measured
 * each frame. Start makes the widget and listens for state changes, Update does the showing, and
 * the Finished state sets a flag that stops Update for good.
 */
#include "world/buildings/UpgradesStand.h"

#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/base/BasePanel.h"
#include "ui/widgets/IPlayerUnit.h"
#include "ui/widgets/UiObjectInfosPanel.h"
#include "ui/widgets/UpgradesUIElement.h"

BLOCKYARD_REGISTER(UpgradesStand);

void UpgradesStand::Start() {
    auto* panel = InGameContext::Find<UiObjectInfosPanel>();
    platform::GameObject* made = panel ? panel->AddElement(widgetPrefab, transform(), true, widgetOffset) : nullptr;
    widget = made ? made->GetComponent<UpgradesUIElement>() : nullptr;
    if (widget) widget->Deactivate();
    if (auto* controller = InGameContext::Find<InGameControllerBase>()) {
        stateChanged_ = controller->OnChangeInGameState.Subscribe([this](::GameState s) { OnStateChanged(s); });
        // The state may already be Finished before the subscription exists, so the current one is
        // passed through once by hand.
        OnStateChanged(controller->GameState());
    }
}

void UpgradesStand::OnStateChanged(::GameState state) {
    if (state != ::GameState::Finished || finished) return;
    finished = true;
    if (widget) widget->Hide();
    // PanelOpen has already found both the controller and the panel, so this chain needs no null
    // test.
    if (PanelOpen()) GameUIController::Instance()->UpgradePanelComponent()->Hide();
}

bool UpgradesStand::PanelOpen() const {
    GameUIController* ui = GameUIController::Instance();
    BasePanel* panel = ui ? ui->UpgradePanelComponent() : nullptr;
    return panel && panel->gameObject()->activeSelf();
}

void UpgradesStand::Update() {
    if (finished || !widget) return;
    if (!player) player = InGameContext::Find<IPlayerUnit>();
    platform::Transform* at = player ? player->GetTransform() : nullptr;
    if (!at) return;
    platform::Vector3 d = at->position() - transform()->position();
    // Height is dropped, so only ground distance counts. The squares are compared to spare a root:
    // a radius of 2.5 gives a limit of 6.25.
    d.y = 0;
    const bool near = glm::dot(d, d) <= showRadius * showRadius;
    // Tested every frame rather than only on arrival, so the button comes back when the panel is
    // closed while the player still stands here.
    if (near && !widget->gameObject()->activeSelf() && !PanelOpen()) widget->Show();
    if (!near && playerNear) {
        widget->Hide();
        if (PanelOpen()) GameUIController::Instance()->UpgradePanelComponent()->Hide();
    }
    playerNear = near;
}
