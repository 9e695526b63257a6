/*
 * Runs the drag hint's own closing: each frame first uses up the delay, then looks for steering
 * and hides the panel once.
 */
#include "quests/tutorial/DragTutorialBlock.h"

#include "frame/states/InGameContext.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "player/units/PlayerMovement.h"
#include "player/units/UserUnit.h"

#include <limits>

BLOCKYARD_REGISTER(DragTutorialBlock);

void DragTutorialBlock::Start() {
    // Without a player unit movement stays unset, and Update then never hides the hint.
    if (auto* user = InGameContext::Find<UserUnit>()) movement = user->PlayerMovement();
}

void DragTutorialBlock::Update() {
    if (!watching) return;
    if (delayToAutoHide > 0) {
        delayToAutoHide -= platform::Time::deltaTime();
        return;
    }
    if (movement && movement->HasInput())
        timeOnPress += platform::Time::deltaTime();
    else
        timeOnPress = 0;
    if (timeOnPress <= std::numeric_limits<float>::epsilon()) return;
    // Cleared along with the hide, so later frames return at the top.
    watching = false;
    Hide();
}
