#pragma once
#include "frame/states/IGameStateController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class InGameControllerBase;
class InGameController;

// Starts play when the level's first frame runs (in a bridge-race level, at the first touch) and, in a
// building level, finishes it when the main construction's pattern is full.
class DefaultGameStateController : public platform::Component, public IGameStateController {
public:
    void Initialize(InGameControllerBase* controller) override;
    void Release() override;
    void Start() override;
    void Update() override;
    void StartGame();

    platform::Ref<InGameControllerBase> inGameController;
    platform::Ref<InGameController> mainGameInGameController;

private:
    platform::Routine WaitFirstTouch();
};
