/*
 * Measures the player's distance each frame and acts on the panel only when he crosses showRadius,
 * by comparing with playerNear from the frame before. This is why a panel closed by hand stays
 * closed while he remains inside. The Finished state hides an open panel and sets a flag that
 * stops Update for good.
 */
#include "world/buildings/BlacksmithStand.h"

#include "frame/states/InGameContext.h"
#include "frame/states/InGameControllerBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Transform.h"
#include "ui/panels/GameUIController.h"
#include "ui/panels/base/BasePanel.h"
#include "ui/widgets/IPlayerUnit.h"

BLOCKYARD_REGISTER(BlacksmithStand);

namespace {

BasePanel* Panel() {
    GameUIController* ui = GameUIController::Instance();
    return ui ? ui->BlacksmithPanel() : nullptr;
}

}  // namespace

bool BlacksmithStand::PanelOpen() {
    BasePanel* panel = Panel();
    return panel && panel->gameObject()->activeSelf();
}

void BlacksmithStand::Start() {
    if (auto* controller = InGameContext::Find<InGameControllerBase>()) {
        stateChanged_ = controller->OnChangeInGameState.Subscribe([this](::GameState state) {
            if (state != ::GameState::Finished || finished) return;
            finished = true;
            if (PanelOpen()) Panel()->Hide();
        });
    }
}

void BlacksmithStand::Update() {
    if (finished) return;
    if (!player) player = InGameContext::Find<IPlayerUnit>();
    platform::Transform* at = player ? player->GetTransform() : nullptr;
    if (!at) return;
    platform::Vector3 d = at->position() - transform()->position();
    // Height is ignored: a player 2 metres away and 5 metres up is still within the default 2.5.
    d.y = 0;
    const bool near = glm::dot(d, d) <= showRadius * showRadius;
    if (near && !playerNear && !PanelOpen()) {
        if (BasePanel* panel = Panel()) panel->Show();
    }
    if (!near && playerNear && PanelOpen()) Panel()->Hide();
    playerNear = near;
}
