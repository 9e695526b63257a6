#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

#include <memory>
#include <string_view>
#include <typeinfo>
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
    // Scene services of higher folders, found by their registered names when the context is made: the flight
    // manager ("ThingsPositionManager") and the UI root ("GameUIController"). Callers that know the type read
    // them as it: Service<ThingsPositionManager>().
    template <class T>
    T* Service() const {
        const platform::TypeInfo* info = platform::TypeRegistry::Get().FindFor(typeid(T));
        return info ? dynamic_cast<T*>(FindService(info->name)) : nullptr;
    }
    platform::Component* FindService(std::string_view typeName) const;

private:
    void FindServices();

    platform::Ref<::InGameController> inGameController_;
    platform::Ref<::InGameMainCamera> inGameMainCamera_;
    std::vector<platform::Object*> allUnits_;
    platform::Ref<platform::Component> thingsPositionManager_;
    platform::Ref<platform::Component> gameUIController_;
};
