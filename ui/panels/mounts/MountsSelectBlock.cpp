/*
 * Keeps the mount buttons' look in step with the active animal and closes the panel on a mount
 * change or joystick movement. Start subscribes to the controller and finds the joystick. The
 * isActive flag is set by Show, cleared by Hide and Deactivate, and gates the steering check in
 * Update.
 */
#include "ui/panels/mounts/MountsSelectBlock.h"
#include "platform/ui/Canvas.h"

#include "frame/Game.h"
#include "frame/states/InGameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registration.h"
#include "platform/core/Scene.h"
#include "progression/RidingAnimalsController.h"
#include "ui/panels/mounts/MountSelectButton.h"
#include "ui/widgets/Joystick.h"

BLOCKYARD_REGISTER(MountsSelectBlock);

void MountsSelectBlock::Start() {
    if (RidingAnimalsController* animals = Game::RidingAnimalsController())
        animalChanged_ = animals->OnActiveAnimalChanged.Subscribe([this](RidingAnimalAspectConfig*) {
            Refresh();
            Hide();
        });
    joystick = InGameContext::Find<Joystick>();
}

void MountsSelectBlock::Update() {
    if (!isActive || !joystick) return;
    const platform::Vector2 d = joystick->Direction();
    // Compares squared lengths, which spares a root: a push of 0.25 gives 0.0625 and closes the
    // block, 0.24 gives 0.0576 and does not.
    if (d.x * d.x + d.y * d.y > STEER_SQUARED) Hide();
}

void MountsSelectBlock::Show() {
    isActive = true;
    CanvasGroupPanel::Show();
    Refresh();
}

void MountsSelectBlock::Hide() {
    isActive = false;
    CanvasGroupPanel::Hide();
}

void MountsSelectBlock::Deactivate() {
    isActive = false;
    CanvasGroupPanel::Deactivate();
}

void MountsSelectBlock::Refresh() {
    for (const platform::Ref<MountSelectButton>& button : mountButtons)
        if (button) button->Refresh();
}
