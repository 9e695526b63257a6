/*
 * Plays a level's ending in two steps: Start aims the finish camera ahead of time, and StartFinish
 * raises its priority and starts the delayed announcement of the panel.
 */
#include "frame/states/FinishingController.h"

#include "frame/states/IMainConstruction.h"
#include "frame/states/InGameContext.h"
#include "frame/states/InGameController.h"
#include "platform/camera/TargetGroup.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Registration.h"

BLOCKYARD_REGISTER(FinishingController);

void FinishingController::Start() {
    InGameContext* context = InGameContext::Current();
    InGameController* controller = context ? context->InGameController() : nullptr;
    IMainConstruction* main = controller ? controller->MainConstruction() : nullptr;
    // Any link of this chain may be missing; the camera then keeps the aim it had.
    platform::TargetGroup* target = main ? main->CameraTargetGroup() : nullptr;
    if (finishCamera && target) finishCamera->SetLookAt(target->transform());
}

void FinishingController::StartFinish() {
    if (finishCamera) finishCamera->SetPriority(100);
    StartRoutine(ShowBoard());
}

platform::Routine FinishingController::ShowBoard() {
    co_await platform::Seconds{finishBoardDelay};
    // Set before the event, so a handler that asks BoardDue gets true.
    finished_ = true;
    OnBoardDue.Raise();
}
