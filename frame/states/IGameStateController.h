#pragma once

class InGameControllerBase;

// The component that drives a level scene's states.
class IGameStateController {
public:
    virtual ~IGameStateController() = default;
    virtual void Initialize(InGameControllerBase* inGameController) = 0;
    virtual void Release() = 0;
};
