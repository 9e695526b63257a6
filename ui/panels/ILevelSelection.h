#pragma once

// Where a level button of the developer panel sends its choice.
class ILevelSelection {
public:
    virtual ~ILevelSelection() = default;
    virtual void SetLevel(int levelId) = 0;
};
