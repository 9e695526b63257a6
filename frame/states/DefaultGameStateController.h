#pragma once
#include "frame/states/IGameStateController.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class InGameControllerBase;
class InGameController;
class IStartIntro;

// Starts play after the level's start intro, or in its first frame without one (in a bridge-race level, at the
// first touch after that) and, in a building level, finishes it when the main construction's pattern is full.
class DefaultGameStateController : public platform::Component, public IGameStateController {
public:
    void Initialize(InGameControllerBase* controller) override;
    void Release() override;
    void Start() override;
    void Update() override;
    void StartGame();

    platform::Ref<InGameControllerBase> inGameController;
    platform::Ref<InGameController> mainGameInGameController;
    platform::Ref<IStartIntro> startIntroController;

private:
    platform::Routine WaitFirstTouch();
};
