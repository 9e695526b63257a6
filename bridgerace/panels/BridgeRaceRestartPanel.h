#pragma once
#include "ui/panels/base/CanvasGroupPanel.h"

// Offered when the player falls off the course: its button loads the race again from its start.
class BridgeRaceRestartPanel : public CanvasGroupPanel {
public:
    void RestartLevel();
};
