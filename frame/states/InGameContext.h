#pragma once
#include "platform/core/Object.h"

#include <memory>
#include <vector>

class InGameController;
class InGameMainCamera;

// The registry of the current level scene: its main objects, found by type when it is made, and its units.
// The objects of subsystems not built yet (main construction, quests, player, interface, narrative) join it
// with them.
class InGameContext {
public:
    InGameContext();

    static InGameContext* Current();
    static void SetCurrent(std::unique_ptr<InGameContext> context);

    ::InGameController* InGameController() const { return inGameController_.Get(); }
    ::InGameMainCamera* InGameMainCamera() const { return inGameMainCamera_.Get(); }
    std::vector<platform::Object*>& AllUnits() { return allUnits_; }

private:
    platform::Ref<::InGameController> inGameController_;
    platform::Ref<::InGameMainCamera> inGameMainCamera_;
    std::vector<platform::Object*> allUnits_;
};
