#include "frame/states/FinishingController.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FinishingController);

void FinishingController::StartFinish() {
    if (finishCamera) finishCamera->SetPriority(100);
    StartRoutine(ShowBoard());
}

platform::Routine FinishingController::ShowBoard() {
    co_await platform::Seconds{finishBoardDelay};
    // The level-end panel of the interface's root shows here; the interface is not built yet.
    finished_ = true;
}
