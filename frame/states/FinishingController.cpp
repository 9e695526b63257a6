#include "frame/states/FinishingController.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Registration.h"
#include "ui/panels/GameUIController.h"

BLOCKYARD_REGISTER(FinishingController);

void FinishingController::StartFinish() {
    if (finishCamera) finishCamera->SetPriority(100);
    StartRoutine(ShowBoard());
}

platform::Routine FinishingController::ShowBoard() {
    co_await platform::Seconds{finishBoardDelay};
    finished_ = true;
    GameUIController* ui = GameUIController::Instance();
    if (BasePanel* panel = ui ? ui->FinishPanel() : nullptr) panel->Show();
}
