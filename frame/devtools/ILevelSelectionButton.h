#pragma once

class DebugPanel;

// A level button of the developer panel: it shows the level's number and asks the panel to load it when clicked.
class ILevelSelectionButton {
public:
    virtual ~ILevelSelectionButton() = default;
    virtual void Initialize(int id, DebugPanel* panel) = 0;
};
