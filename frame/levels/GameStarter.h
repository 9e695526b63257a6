#pragma once
#include "platform/core/Component.h"

// In the "Init" scene: waits for the kit, lets the services read the remote configuration, then loads the
// player's level behind the loading screen.
class GameStarter : public platform::Component {
public:
    void Start() override;

private:
    platform::Routine StartUp();
};
