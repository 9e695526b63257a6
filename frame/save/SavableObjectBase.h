#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <string>

class GameSaveData;

// A scene object whose state survives a restart: it owns one named record in one section of the world save, loads
// it when it starts and marks itself for the next write of its instance whenever it raises OnChange.
class SavableObjectBase : public platform::Component {
public:
    platform::Event<> OnChange;
    // The section mask, asked once from GetMask; -1 until then.
    int mask = -1;

    // Subclasses with their own creation or start behaviour call these.
    void Awake() override;
    void Start() override;

    virtual std::string GetSaveName() const = 0;
    // Puts the object among the pending savers of its instance; nothing is written yet.
    virtual void MarkMeOnSaveData();
    // Restores the state from the record under the save name; without one the authored state stays.
    virtual void Load() = 0;
    // Puts a new record of the current state under the save name.
    virtual void UpdateSavableData() = 0;
    // Exactly one section flag.
    virtual int GetMask() = 0;

    // The first save instance holding the object's section, or none.
    GameSaveData* GetSpecificSaveData();
};
