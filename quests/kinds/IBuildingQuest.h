#pragma once

class Building;

// A quest about one building of the level.
class IBuildingQuest {
public:
    virtual ~IBuildingQuest() = default;
    virtual ::Building* Building() const = 0;
    // Whether the quest creates a factory.
    virtual bool CreatesFactory() const { return false; }
};
